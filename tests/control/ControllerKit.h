// A headless game screen for the controller tests: a fake link that records sounds, and a fixture
// that starts a game of a kind and grid and ticks it to a state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/OConfig.h"
#include "data/Random.h"
#include "game/CreateEngine.h"
#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "rules/Catalogue.h"
#include "ui/OEngine.h"

class FakeGameScreen : public GameScreenLink {
public:
    bool Paused() const override { return false; }
    bool Demo() const override { return false; }
    int Level() const override { return 0; }
    int GameSpeed() const override { return default_game_speed; }
    void SetScore(int) override {}
    void ShowLevel(int) override {}
    void ShowElements(int) override {}
    void PlayGameSound(int id) override { sounds.push_back(id); }
    OEngine* SpriteScreen() override { return &screen; }
    OConfig& AutosaveTree() override { return autosave; }
    void ReportError(const char*) override {}

    int LastSound() const { return sounds.empty() ? -1 : sounds.back(); }

    std::vector<int> sounds;
    OEngine screen{nullptr, 0, 0, 800, 600};
    OConfig autosave;
};

class ControllerTest : public ::testing::Test {
protected:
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
        SetDefaultGameParameters();
        ApplyGameSpeed(default_game_speed);
        SeedRandom(1);
    }

    // Starts a game and ticks it until the first piece waits in the falling state.
    RTetrisEngine& Start(GameKind kind, GridKind grid = GridKind::Square)
    {
        current_kind = kind;
        current_grid = grid;
        engine = CreateEngine(&screen);
        engine->NewGame();
        EXPECT_TRUE(TickUntil(GlassState::Falling));
        return *engine;
    }

    // Ticks 10 ms at a time until the state is reached; true when it is.
    bool TickUntil(GlassState state, int limit = 10000)
    {
        for (int i = 0; i < limit && engine->glass_state != state; ++i)
            engine->Tick(10);
        return engine->glass_state == state;
    }

    FakeGameScreen screen;
    std::unique_ptr<RTetrisEngine> engine;
};
