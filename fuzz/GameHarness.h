// What an engine needs without a window, shared by the fuzz targets that run games and the seed
// writer: a link that records nothing of interest, plain cell sets and a few picture levels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/OConfig.h"
#include "data/Random.h"
#include "game/CreateEngine.h"
#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "platform/KeyCodes.h"
#include "rules/Catalogue.h"
#include "rules/CellClips.h"
#include "ui/ClipWriter.h"
#include "ui/OEngine.h"

class QuietLink : public GameScreenLink {
public:
    bool Paused() const override { return paused; }
    bool Demo() const override { return demo; }
    int Level() const override { return level; }
    int GameSpeed() const override { return game_speed; }
    void SetScore(int) override {}
    void ShowLevel(int) override {}
    void ShowElements(int) override {}
    void PlayGameSound(int) override {}
    OEngine* SpriteScreen() override { return &screen; }
    OConfig& AutosaveTree() override { return autosave; }
    void ReportError(const char*) override { ++errors; }

    bool paused = false;
    bool demo = false;
    int level = 0;
    int game_speed = default_game_speed;
    int errors = 0;
    OEngine screen{nullptr, 0, 0, 800, 600};
    OConfig autosave;
};

// Every cell sprite set, with the number of two-frame animations the grid's colours need. Made once.
inline void MakeCellSets()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    const auto make = [](OClip& clip, int animations) {
        ClipWriter writer;
        writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 200));
        writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 100));
        for (int i = 0; i < animations; ++i)
            writer.AddAnimation({ClipFrameRecord{0, 0, 0}, ClipFrameRecord{0, 0, 1}});
        const std::vector<uint8_t> bytes = writer.Bytes();
        if (!clip.LoadFromBytes(bytes))
            __builtin_trap();
    };
    make(GridCellClip(GridKind::Square), 8);
    make(GridCellClip(GridKind::Hexagon), 8);
    make(GridCellClip(GridKind::Triangle), 16);
    make(GridSmallClip(GridKind::Square), 8);
    make(GridSmallClip(GridKind::Hexagon), 8);
    make(GridSmallClip(GridKind::Triangle), 16);
}

// Two small pictures per grid, so that pictris can finish a picture and move to the next.
inline void AddPictureLevels(OConfig& tree)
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
                if (r >= grid.rows - 1 - level)
                    row[static_cast<size_t>(r % grid.width)] = "RBGYCM"[(r + level) % 6];
                text += "[" + row + "]";
            }
            tree.values[std::string(grid.stem) + std::to_string(level)] = text + "}";
        }
    }
}

// The process-wide selection, tables and timing as a fresh run has them, for the given game.
inline void ResetGame(int game_number, int difficulty, int speed)
{
    current_kind = KindOfGame(game_number);
    current_grid = GridOfGame(game_number);
    current_difficulty = static_cast<Difficulty>(difficulty < 0 || difficulty > 2 ? 0 : difficulty);
    pictris_color = 0;
    main_config.Clear();
    AddPictureLevels(main_config);
    SetDefaultGameParameters();
    ApplyGameSpeed(speed);
    SeedRandom(1);
}

// The virtual-key codes the controllers act on: Enter, Escape, Space, Left, Up, Right, Down.
inline constexpr int game_keys[] = {key_code::enter, key_code::escape, key_code::space, key_code::left,
                                     key_code::up,    key_code::right,  key_code::down};

// Plays steps of input on the engine: each step is one byte from `script` (a tick, a key going down
// or up, a pointer move or click, pause or demo switched), then bytes from a generator seeded by
// `seed` once the script runs out. Only the script switches the demo on: its search of every
// placement is slow, and a fuzzer should choose it rather than meet it in most runs.
inline void PlayScript(RTetrisEngine& engine, QuietLink& link, const uint8_t* script, size_t size,
                       uint32_t seed, int steps)
{
    size_t at = 0;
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
        const bool scripted = at < size;
        const uint8_t op = next();
        const int arg = op >> 3;
        switch (op & 7) {
        case 0:
        case 1:
        case 2: engine.Tick(10 + arg * 8); break;
        case 3: engine.OnKeyDown(game_keys[arg % 7], 0); break;
        case 4: engine.OnKeyUp(game_keys[arg % 7], 0); break;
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
            if (arg == 31 && scripted)
                link.demo = !link.demo;
            else
                link.paused = !link.paused;
            engine.SyncOptions();
            break;
        }
    }
}
