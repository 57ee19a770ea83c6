// A headless game screen for the engine tests: a fake link that records what the engine shows,
// plays and reports, a plain screen for the sprites, and fixture cell sets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/OConfig.h"
#include "data/Random.h"
#include "game/CreateEngine.h"
#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "rules/Catalogue.h"
#include "rules/CellClips.h"
#include "ui/ClipWriter.h"
#include "ui/OEngine.h"

class FakeLink : public GameScreenLink {
public:
    bool Paused() const override { return paused; }
    bool Demo() const override { return demo; }
    int Level() const override { return level; }
    int GameSpeed() const override { return game_speed; }
    void SetScore(int value) override { score = value; }
    void ShowLevel(int value) override
    {
        shown_level = value;
        if (value == 1)
            ++games_started;
    }
    void ShowElements(int value) override { shown_elements = value; }
    void PlayGameSound(int id) override { sounds.push_back(id); }
    OEngine* SpriteScreen() override { return &screen; }
    OConfig& AutosaveTree() override { return autosave; }
    void ReportError(const char* message) override { errors.emplace_back(message); }

    bool paused = false;
    bool demo = false;
    int level = 0;
    int game_speed = 3;
    int score = -1;
    int shown_level = -1;
    int shown_elements = -1;
    int games_started = 0; // level 1 is shown only by a new game
    std::vector<int> sounds;
    std::vector<std::string> errors;
    OEngine screen{nullptr, 0, 0, 800, 600};
    OConfig autosave;
};

// A cell set with the given number of two-frame animations (resting, vanishing).
inline void MakeCellSet(OClip& clip, int animations)
{
    ClipWriter writer;
    writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 200));
    writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 100));
    for (int i = 0; i < animations; ++i)
        writer.AddAnimation({ClipFrameRecord{0, 0, 0}, ClipFrameRecord{0, 0, 1}});
    const std::vector<uint8_t> bytes = writer.Bytes();
    ASSERT_TRUE(clip.LoadFromBytes(bytes));
}

inline void MakeAllCellSets()
{
    MakeCellSet(GridCellClip(GridKind::Square), 8);
    MakeCellSet(GridCellClip(GridKind::Hexagon), 8);
    MakeCellSet(GridCellClip(GridKind::Triangle), 16);
    MakeCellSet(GridSmallClip(GridKind::Square), 8);
    MakeCellSet(GridSmallClip(GridKind::Hexagon), 8);
    MakeCellSet(GridSmallClip(GridKind::Triangle), 16);
}

// Selects a game and puts the process-wide values back to their start when the test ends.
class EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MakeAllCellSets(); }

    void SetUp() override { ResetGlobals(); }
    void TearDown() override
    {
        engine.reset();
        ResetGlobals();
    }

    static void ResetGlobals()
    {
        current_kind = GameKind::Tetris;
        current_grid = GridKind::Square;
        current_difficulty = Difficulty::Novice;
        pictris_color = 0;
        main_config.Clear();
        SetDefaultGameParameters();
        ApplyGameSpeed(default_game_speed);
        SeedRandom(1);
    }

    // Builds the engine of the game and starts a game.
    RTetrisEngine& Start(GameKind kind, GridKind grid = GridKind::Square)
    {
        current_kind = kind;
        current_grid = grid;
        engine.reset();
        engine = CreateEngine(&link);
        engine->NewGame();
        return *engine;
    }

    // Ticks until the state is reached (at most `limit` ticks of `ms`); true when reached.
    bool TickUntil(GlassState state, int ms = 10, int limit = 100000)
    {
        for (int i = 0; i < limit; ++i) {
            if (engine->glass_state == state)
                return true;
            engine->Tick(ms);
        }
        return engine->glass_state == state;
    }

    size_t Index() const { return static_cast<size_t>(CurrentParameterIndex()); }

    FakeLink link;
    std::unique_ptr<RTetrisEngine> engine;
};
