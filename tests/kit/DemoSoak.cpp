// The headless demo run: the real engine, its thinker and a link that counts games and pictures.
#include "kit/DemoSoak.h"

#include <memory>

#include "data/Random.h"
#include "game/CreateEngine.h"
#include "game/PictureLevels.h"
#include "kit/CellSets.h"
#include "kit/EngineHarness.h"

namespace {

constexpr int kTickMs = 10;

// Sees every level shown: a level 1 after a game is a new game, won when the last picture was
// cleared just before and lost otherwise; a level one higher is a level-up.
class SoakLink : public FakeLink {
public:
    void ShowLevel(int value) override
    {
        if (value == 1 && shown_level > 0) {
            if (picture_count > 0 && shown_level > picture_count)
                ++result->completed;
            else
                ++result->lost;
            lost_now = true;
        } else if (value == shown_level + 1 && picture_count > 0) {
            ++result->pictures;
        }
        FakeLink::ShowLevel(value);
    }

    DemoSoakResult* result = nullptr;
    int picture_count = 0; // pictris only
    bool lost_now = false;
};

} // namespace

DemoSoakResult SoakDemo(GameKind kind, GridKind grid, Difficulty difficulty, uint32_t seed, long game_ms,
                        int max_pieces)
{
    DemoSoakResult result;
    if (!MakeCellSets())
        return result;
    current_kind = kind;
    current_grid = grid;
    current_difficulty = difficulty;
    pictris_color = 0;
    SeedRandom(seed);
    SoakLink link; // outlives the engine
    link.demo = true;
    link.level = static_cast<int>(difficulty);
    link.result = &result;
    if (kind == GameKind::Pictris)
        link.picture_count = LevelCount(main_config, grid);
    std::unique_ptr<RTetrisEngine> engine = CreateEngine(&link);
    engine->NewGame();

    long removed_before = 0; // elements of the games already ended
    int last_elements = 0;
    GlassState last_state = engine->glass_state;
    for (; result.ticks * kTickMs < game_ms; ++result.ticks) {
        if (max_pieces > 0 && result.pieces >= max_pieces)
            break;
        link.lost_now = false;
        const int lost_before = result.lost;
        engine->Tick(kTickMs);
        if (link.lost_now) {
            removed_before += last_elements;
            if (result.lost > lost_before && result.first_loss_ms < 0)
                result.first_loss_ms = (result.ticks + 1) * kTickMs;
        }
        last_elements = engine->elem_count;
        if (engine->glass_state == GlassState::Entering && last_state != GlassState::Entering)
            ++result.pieces;
        last_state = engine->glass_state;
    }
    result.removed = removed_before + engine->elem_count;
    return result;
}
