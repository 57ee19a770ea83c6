// The headless engine harness.
#include "kit/EngineHarness.h"

#include "data/Random.h"

void FakeLink::ShowLevel(int value)
{
    // Each show of level 1 counts a game, even when level 1 is already shown.
    shown_level = value;
    if (value == 1)
        ++games_started;
}

void AddPictureLevels(OConfig& tree)
{
    struct Grid {
        const char* stem;
        int width;
        int rows;
    };
    const Grid grids[] = {{"SquareLevel", 10, 20}, {"HexagonLevel", 9, 15}, {"TriangleLevel", 18, 13}};
    for (const Grid& grid : grids) {
        tree.SetInt(std::string(grid.stem) + "Count", 2);
        for (int level = 0; level < 2; ++level) {
            std::string text = "{";
            for (int r = 0; r < grid.rows; ++r) {
                std::string row(static_cast<size_t>(grid.width), '.');
                // Level 0 marks only the last row and level 1 the last two; a marked row gets one
                // letter at column r % width, chosen by (r + level) % 6, so Square level 0 puts
                // the second letter at column 9 of row 19.
                if (r >= grid.rows - 1 - level)
                    row[static_cast<size_t>(r % grid.width)] = "RBGYCM"[(r + level) % 6];
                text += "[" + row + "]";
            }
            tree.values[std::string(grid.stem) + std::to_string(level)] = text + "}";
        }
    }
}

void ResetGame(int game_number, int difficulty, int speed)
{
    current_kind = KindOfGame(game_number);
    current_grid = GridOfGame(game_number);
    current_difficulty = static_cast<Difficulty>(difficulty < 0 || difficulty > 2 ? 0 : difficulty);
    pictris_color = 0;
    main_config.Clear();
    SetDefaultGameParameters();
    ApplyGameSpeed(speed);
    SeedRandom(1);
}

void PlayScript(RTetrisEngine& engine, FakeLink& link, const uint8_t* script, size_t size, uint32_t seed, int steps)
{
    size_t at = 0;
    // Or-ing in 1 keeps the xorshift state nonzero, since a zero state would give only zero bytes.
    uint32_t state = seed | 1;
    const auto next = [&]() -> uint8_t {
        if (at < size)
            return script[at++];
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<uint8_t>(state >> 24);
    };
    for (int step = 0; step < steps; ++step) {
        // Taken before next() consumes the op, so it tells whether this op came from the script.
        const bool scripted = at < size;
        const uint8_t op = next();
        // The low three bits choose the action and the high five give arg 0..31: op 40 ticks 10 +
        // 5 * 8 = 50 ms.
        const int arg = op >> 3;
        switch (op & 7) {
        case 0:
        case 1:
        case 2: engine.Tick(10 + arg * 8); break;
        case 3: engine.OnKeyDown(kGameKeys[arg % 7], 0); break;
        case 4: engine.OnKeyUp(kGameKeys[arg % 7], 0); break;
        case 5:
        case 6: {
            const int x = next() * 800 / 256;
            const int y = next() * 600 / 256;
            if ((op & 7) == 5)
                engine.OnMouseMove(x, y);
            else
                engine.OnMouseDown(x, y);
            break;
        }
        default:
            // Only a scripted 0xFF switches the demo; any other op of this kind, and any generated
            // one, switches pause.
            if (arg == 31 && scripted)
                link.demo = !link.demo;
            else
                link.paused = !link.paused;
            engine.SyncOptions();
            break;
        }
    }
}
