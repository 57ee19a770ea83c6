// The controller tests' fixture: the kit's fake link records the sounds, a game of a kind and grid is
// started and ticked to a state, and the process-wide values come back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "kit/EngineHarness.h"
#include "kit/ProcessValuesGuard.h"

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGame(0, 0, kDefaultGameSpeed); }
    void TearDown() override { engine.reset(); }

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

    ProcessValuesGuard values;
    FakeLink screen;
    std::unique_ptr<RTetrisEngine> engine;
};
