// link: qv_testkit
// own main
// A search for a demo's rating weights: plays one game's demo headless from several fixed seeds with
// this build folder's main.dat, for a stretch of game time each, and keeps a random change to the
// weights whenever it loses no more games (then removes no fewer lines or cells, and clears no fewer
// pictures). It prints every improvement and the best weights, in the order of StackWeights or
// PlacementWeights, to be copied into the thinker's table. It is slow by design: run it with nice.
// Arguments: game (0..17) [rounds 100] [seeds 4] [minutes 5] [starting weights...].
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "control/RMosaicThinker.h"
#include "control/RTetrisThinker.h"
#include "data/Random.h"
#include "game/CreateEngine.h"
#include "game/PictureLevels.h"
#include "kit/CellSets.h"
#include "kit/EngineHarness.h"
#include "kit/ProcessValuesGuard.h"
#include "ui/DataPath.h"

namespace {

constexpr uint32_t kSeedBase = 4242; // the soak's seed; seed s adds 1000 s
constexpr int kTickMs = 10;

struct Outcome {
    int lost = 0;
    long removed = 0;
    int pictures = 0;

    // Fewer games lost first, then more pictures, then more removed.
    double Value() const { return -10000.0 * lost + 100.0 * pictures + static_cast<double>(removed); }
};

// Counts lost games and pictures as the soak's link does, and the elements of every game.
class CountingLink : public FakeLink {
public:
    void ShowLevel(int value) override
    {
        if (value == 1 && shown_level > 0) {
            if (picture_count == 0 || shown_level <= picture_count)
                ++outcome->lost;
            outcome->removed += engine->elem_count;
        } else if (value == shown_level + 1 && picture_count > 0) {
            ++outcome->pictures;
        }
        FakeLink::ShowLevel(value);
    }

    Outcome* outcome = nullptr;
    RTetrisEngine* engine = nullptr;
    int picture_count = 0;
};

// Plays the game's demo with the weights given as a list.
Outcome Play(int game, uint32_t seed, long game_ms, const std::vector<double>& w)
{
    Outcome outcome;
    current_kind = KindOfGame(game);
    current_grid = GridOfGame(game);
    current_difficulty = Difficulty::Novice;
    pictris_color = 0;
    SeedRandom(seed);
    CountingLink link;
    link.demo = true;
    link.outcome = &outcome;
    if (current_kind == GameKind::Pictris)
        link.picture_count = LevelCount(main_config, current_grid);
    std::unique_ptr<RTetrisEngine> engine = CreateEngine(&link);
    link.engine = engine.get();
    if (auto* falling = dynamic_cast<RTetrisThinker*>(engine->thinker.get()))
        falling->weights = StackWeights{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]};
    else if (auto* placing = dynamic_cast<RMosaicThinker*>(engine->thinker.get()))
        placing->weights = PlacementWeights{w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
    engine->NewGame();
    for (long t = 0; t * kTickMs < game_ms; ++t)
        engine->Tick(kTickMs);
    outcome.removed += engine->elem_count;
    return outcome;
}

std::vector<double> StartingWeights(GameKind kind, GridKind grid)
{
    if (IsPlacementKind(kind)) {
        const PlacementWeights p = RMosaicThinker::GameWeights(kind, grid);
        return {p.row, p.removed, p.edges, p.same_colour, p.other_colour, p.full_rows, p.pockets};
    }
    const StackWeights s = RTetrisThinker::GameWeights(kind, grid);
    return {s.depth, s.bumps, s.holes, s.covers, s.tall, s.blocked, s.lines, s.pictures, s.full_rows, s.same_colour};
}

void Print(const char* label, const Outcome& o, const std::vector<double>& w)
{
    std::printf("%s lost %d pictures %d removed %ld  weights", label, o.lost, o.pictures, o.removed);
    for (double x : w)
        std::printf(" %.3f", x);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    ProcessValuesGuard values;
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_demo_weights game [rounds] [seeds] [minutes] [weights...]\n");
        return 2;
    }
    const int game = WrapGameNumber(std::atoi(argv[1]));
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 100;
    const int seeds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 4;
    const long game_ms = static_cast<long>((argc > 4 ? std::atof(argv[4]) : 5.0) * 60000.0);
    const std::string path = (std::filesystem::path(ExecutableFolder()).parent_path() / "main.dat").string();
    SetDefaultGameParameters();
    if (!LoadGameParameters(path) || !MakeCellSets()) {
        std::fprintf(stderr, "demo_weights: cannot load %s: build the asset_files target\n", path.c_str());
        return 1;
    }
    ApplyGameSpeed(kDefaultGameSpeed);
    std::vector<double> best = StartingWeights(KindOfGame(game), GridOfGame(game));
    for (size_t i = 0; i < best.size() && 5 + static_cast<int>(i) < argc; ++i)
        best[i] = std::atof(argv[5 + i]);
    const auto play_all = [&](const std::vector<double>& w) {
        Outcome sum;
        for (int s = 0; s < seeds; ++s) {
            const Outcome o = Play(game, kSeedBase + static_cast<uint32_t>(1000 * s + game), game_ms, w);
            sum.lost += o.lost;
            sum.removed += o.removed;
            sum.pictures += o.pictures;
        }
        return sum;
    };
    Outcome best_outcome = play_all(best);
    Print("start", best_outcome, best);
    std::mt19937 rng(static_cast<uint32_t>(game) + 1);
    std::normal_distribution<double> step(0.0, 0.4);
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> w = best;
        // Each weight changes by a factor about 1.5 either way with even odds; a zero one may wake up.
        // The removal weight of the placement games (index 1) stays: it only has to beat the rest.
        for (size_t i = 0; i < w.size(); ++i) {
            if ((IsPlacementKind(KindOfGame(game)) && i == 1) || rng() % 2 == 0)
                continue;
            w[i] = w[i] == 0 ? static_cast<double>(rng() % 40) : w[i] * std::exp(step(rng));
        }
        const Outcome o = play_all(w);
        if (o.Value() >= best_outcome.Value()) {
            best = w;
            best_outcome = o;
            Print(("round " + std::to_string(round)).c_str(), o, w);
        }
    }
    Print("best", best_outcome, best);
    return 0;
}
