// Fall times read off a real engine.
#include "kit/FallCurve.h"

#include <memory>

#include "game/CreateEngine.h"
#include "kit/CellSets.h"
#include "kit/EngineHarness.h"

std::vector<int> FallTimesByLevel(GameKind kind, GridKind grid, Difficulty difficulty, int levels, int speed)
{
    std::vector<int> times;
    // Empty when the cell sets do not load.
    if (!MakeCellSets())
        return times;
    FakeLink link; // outlives the engine
    link.level = static_cast<int>(difficulty);
    link.game_speed = speed;
    current_kind = kind;
    current_grid = grid;
    std::unique_ptr<RTetrisEngine> engine = CreateEngine(&link);
    engine->NewGame();
    // The first entry is level 1 straight after NewGame, so levels of 0 or 1 still give one entry,
    // and levels of 3 give it plus two level-ups.
    times.push_back(figure_fall_time);
    while (static_cast<int>(times.size()) < levels) {
        engine->LevelUp();
        times.push_back(figure_fall_time);
    }
    return times;
}
