// The engine tests' fixture over the shared engine harness: a fresh run's values for every test, the
// process-wide values put back when it ends, and ticking to a state.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "kit/EngineHarness.h"
#include "kit/ProcessValuesGuard.h"

class EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(MakeCellSets()); }

    void SetUp() override { ResetGlobals(); }
    void TearDown() override { engine.reset(); }

    // Game 0 at novice on the default speed, as a fresh run starts.
    static void ResetGlobals() { ResetGame(0, 0, kDefaultGameSpeed); }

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

    ProcessValuesGuard values;
    FakeLink link;
    std::unique_ptr<RTetrisEngine> engine;
};
