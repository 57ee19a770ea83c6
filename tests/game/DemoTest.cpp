// The falling games' demo: entering one row deeper, the glide, restarting at once, no snapshots.
#include "EngineKit.h"

TEST_F(EngineTest, DemoFigureEntersOneRowDeeperThenGlidesAndDrops)
{
    link.demo = true;
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        SCOPED_TRACE(static_cast<int>(grid));
        RTetrisEngine& e = Start(GameKind::Tetris, grid);
        e.Tick(0);
        // Each step_time tick moves the entering figure one row, so min_row is read before the
        // tick: while it keeps entering its top stays above row kHiddenRows + 1, and the tick that
        // ends entering must start from min_row kHiddenRows.
        while (e.glass_state == GlassState::Entering) {
            const int min_row = e.current_figure->min_row;
            e.Tick(step_time);
            if (e.glass_state == GlassState::Entering)
                EXPECT_LT(e.current_figure->min_row, kHiddenRows + 1);
            else
                EXPECT_EQ(min_row + 1, kHiddenRows + 1) << "the thinker runs once the figure is in row 6";
        }
        EXPECT_EQ(e.glass_state, GlassState::Gliding);
        EXPECT_EQ(e.glass_timer, step_time);
        // The glide runs on demo_step_time ticks and the drop on step_time ticks, each wait
        // bounded by 200 ticks.
        ASSERT_TRUE(TickUntil(GlassState::Dropping, demo_step_time, 200));
        ASSERT_TRUE(TickUntil(GlassState::NextFigure, step_time, 200));
        EXPECT_TRUE(link.autosave.values.empty());
    }
}

TEST_F(EngineTest, DemoRestartsAtOnceWhenTheGameEnds)
{
    link.demo = true;
    RTetrisEngine& e = Start(GameKind::Tetris);
    e.SetScore(500);
    // Every third cell along each diagonal stays empty, so no row is full and nothing can vanish,
    // yet the board is crowded: the first tick must end the game and restart the demo with an
    // empty board and zero score.
    for (int r = 0; r < e.glass->height; ++r)
        for (int c = 0; c < e.glass->width; ++c)
            e.glass->Cell(r, c) = (r + c) % 3 == 0 ? 0 : 2;
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::NextFigure);
    EXPECT_EQ(e.current_score, 0);
    EXPECT_EQ(e.current_figure, nullptr);
    for (uint8_t cell : e.glass->area)
        EXPECT_EQ(cell, 0);
    EXPECT_TRUE(link.autosave.values.empty());
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::Entering);
}
