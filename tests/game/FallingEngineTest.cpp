// The falling engine's state machine: new figures, entering, landing, scoring, levels, pause.
#include "EngineKit.h"
#include "platform/KeyCodes.h"
#include "sound/SoundIds.h"

#include <algorithm>

namespace {

// Fills every column of the row, which is a full line unless a cell is cleared afterwards.
void FillRow(RGlass& glass, int row, uint8_t color = 1)
{
    for (int c = 0; c < glass.width; ++c)
        glass.Cell(row, c) = color;
}

// Counts this figure's sprite and, recursively, those of each non-null linked figure, so a figure
// of linked parts counts one per part.
int FigureSprites(const RFigure& figure)
{
    int count = figure.sprite ? 1 : 0;
    for (const auto& link : figure.Links())
        if (link)
            count += FigureSprites(*link);
    return count;
}

} // namespace

TEST_F(EngineTest, FirstNextFigureStepMakesTwoFiguresAndSavesTheSnapshot)
{
    RTetrisEngine& e = Start(GameKind::Tetris);
    EXPECT_EQ(link.score, 0);
    EXPECT_EQ(link.shown_level, 1);
    EXPECT_EQ(link.shown_elements, 0);
    EXPECT_EQ(e.glass_state, GlassState::NextFigure);
    EXPECT_EQ(figure_fall_time, fft_start[Index()]);

    // The first tick out of NextFigure makes both the figure in play and the preview, and the
    // figure starts entering with a full step_time on its timer.
    e.Tick(10);
    ASSERT_NE(e.current_figure, nullptr);
    ASSERT_NE(e.next_figure, nullptr);
    EXPECT_EQ(e.glass_state, GlassState::Entering);
    EXPECT_EQ(e.glass_timer, step_time);
    // Only the preview carries the Small flag; each tetris figure must count four sprites.
    EXPECT_EQ(e.current_figure->flags & RFigure::Small, 0u);
    EXPECT_NE(e.next_figure->flags & RFigure::Small, 0u);
    EXPECT_EQ(FigureSprites(*e.current_figure), 4);
    EXPECT_EQ(FigureSprites(*e.next_figure), 4);
    // The preview sits centred in its box at (661, 51), 70 x 90.
    EXPECT_GE(e.next_figure->left, 661);
    EXPECT_LE(e.next_figure->right, 661 + 70);
    EXPECT_GE(e.next_figure->top, 51);
    EXPECT_LE(e.next_figure->bottom, 51 + 90);
    EXPECT_EQ(link.autosave.GetInt("game.glass_state", -1), 6);
    EXPECT_EQ(link.autosave.GetInt("game.current_figure_present", -1), 1);
}

TEST_F(EngineTest, AFigureBlockedInTheHiddenRowsEndsTheGame)
{
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        SCOPED_TRACE(static_cast<int>(grid));
        RTetrisEngine& e = Start(GameKind::Tetris, grid);
        e.Tick(0);
        ASSERT_EQ(e.glass_state, GlassState::Entering);
        // The figure must be wholly inside the hidden rows, so the rows filled below run from just
        // under it down to row kHiddenRows, the first visible one.
        ASSERT_LT(e.current_figure->max_row, kHiddenRows);
        // Fill the first visible row: the figure cannot come out of the hidden rows.
        for (int row = e.current_figure->max_row + 1; row <= kHiddenRows; ++row)
            FillRow(*e.glass, row);
        // Two figures of four cells, each cell with a sprite and a shadow, are 16 clips; once the
        // game ends only the board's clips may remain.
        const size_t board_clips = link.screen.clips.size() - 2 * 8; // the two figures' sprites and shadows
        e.Tick(step_time);
        EXPECT_EQ(e.glass_state, GlassState::Stopped);
        EXPECT_EQ(e.current_figure, nullptr);
        EXPECT_EQ(e.next_figure, nullptr);
        EXPECT_EQ(link.screen.clips.size(), board_clips);
        EXPECT_EQ(e.glass->Cell(kHiddenRows, 0), 1) << "the board is left for the screen to show";
    }
}

TEST_F(EngineTest, AFigureBlockedOnceVisibleLandsNormally)
{
    RTetrisEngine& e = Start(GameKind::Tetris);
    e.Tick(0);
    // Let it enter until its lowest cell is visible while its top is still hidden.
    while (e.current_figure->max_row < kHiddenRows)
        e.Tick(step_time);
    ASSERT_LT(e.current_figure->min_row, kHiddenRows);
    // The row right under the figure blocks it while its top is still hidden; unlike the previous
    // test this must turn the figure into Falling, not end the game.
    FillRow(*e.glass, e.current_figure->max_row + 1, 2);
    e.glass->Cell(e.current_figure->max_row + 1, 0) = 0; // not a full line
    link.sounds.clear();
    e.Tick(step_time);
    EXPECT_EQ(e.glass_state, GlassState::Falling);
    // The blocked figure gets one full fall period, and a tick of that length lands it, adding
    // PieceLands after PieceAppears.
    EXPECT_EQ(e.glass_timer, figure_fall_time);
    EXPECT_EQ(link.sounds, std::vector<int>{SoundNumber(GameSound::PieceAppears)});
    e.Tick(figure_fall_time);
    EXPECT_EQ(e.glass_state, GlassState::NextFigure);
    EXPECT_EQ(e.current_figure, nullptr);
    EXPECT_EQ(link.sounds,
              (std::vector<int>{SoundNumber(GameSound::PieceAppears), SoundNumber(GameSound::PieceLands)}));
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::Entering) << "the next figure still fits";
}

TEST_F(EngineTest, FullLinesVanishCollapseAndScoreByTheChain)
{
    RTetrisEngine& e = Start(GameKind::Tetris);
    // 10 points per element and 1000 elements per level keep a level-up out of the score.
    points_by_elem[Index()] = 10;
    elems_by_level[Index()] = 1000;
    for (int row = 21; row < 25; ++row)
        FillRow(*e.glass, row);
    // A single colour-3 cell above four full rows; after the collapse it must end in row 24.
    e.glass->Cell(20, 4) = 3;
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::Removing);
    EXPECT_EQ(e.glass_timer, vanish_time);
    EXPECT_EQ(link.score, 100) << "four lines at once: 10 + 20 + 30 + 40";
    EXPECT_EQ(link.shown_elements, 4);
    EXPECT_EQ(e.prev_elem_count, 4);
    EXPECT_EQ(link.sounds, std::vector<int>{SoundNumber(GameSound::CellsVanish)});

    // One more element in the same chain is worth (4 + 1) x 10.
    e.AddElements(1);
    EXPECT_EQ(e.current_score, 150);
    EXPECT_EQ(e.elem_count, 5);

    ASSERT_TRUE(TickUntil(GlassState::Entering));
    EXPECT_EQ(e.prev_elem_count, 0) << "a check that finds nothing ends the chain";
    EXPECT_EQ(e.glass->Cell(24, 4), 3) << "the cell above the lines came down";
    // No cell of colour 1 survives, so all four filled rows were removed.
    EXPECT_EQ(std::count(e.glass->area.begin(), e.glass->area.end(), 1), 0);
}

TEST_F(EngineTest, ScoringAndLevelsFollowTheParameters)
{
    struct Case {
        // start_count and chain preset current_elem_count and prev_elem_count; score, level and
        // left are expected after removing `removed` elements.
        int points, per_level, start_count, chain, removed;
        int score, level, left;
    };
    // Each element scores points times its place in the chain: the last case gives 7 x 3 + 7 x 4 =
    // 49, and its count 9 + 2 = 11 passes 10 once, leaving 1 at level 2.
    const Case cases[] = {
        {10, 10, 8, 0, 4, 100, 2, 2}, // one level-up, two left over
        {10, 10, 0, 4, 1, 50, 1, 1},  // chain of four, then one more
        {10, 1, 0, 0, 3, 60, 4, 0},   // one level per element
        {7, 10, 9, 2, 2, 7 * 3 + 7 * 4, 2, 1},
    };
    for (const Case& c : cases) {
        Start(GameKind::Tetris);
        points_by_elem[Index()] = c.points;
        elems_by_level[Index()] = c.per_level;
        fft_delta[Index()] = 10;
        figure_fall_time = 1000;
        engine->current_elem_count = c.start_count;
        engine->prev_elem_count = c.chain;
        link.sounds.clear();
        engine->AddElements(c.removed);
        EXPECT_EQ(engine->current_score, c.score);
        EXPECT_EQ(engine->current_level, c.level);
        EXPECT_EQ(link.shown_level, c.level);
        EXPECT_EQ(engine->current_elem_count, c.left);
        EXPECT_EQ(std::count(link.sounds.begin(), link.sounds.end(), SoundNumber(GameSound::LevelUp)), c.level - 1);
    }
}

TEST_F(EngineTest, LevelUpSpeedsTheFallUntilStepTime)
{
    Start(GameKind::Tetris);
    fft_delta[Index()] = 10;
    figure_fall_time = 1000;
    engine->LevelUp();
    // 1000 ms is a rate of 100000 / 1000 = 100; adding fft_delta makes 110, and 100000 / 110 = 909
    // ms.
    EXPECT_EQ(figure_fall_time, 100000 / (100 + 10));
    figure_fall_time = step_time;
    engine->LevelUp();
    EXPECT_EQ(figure_fall_time, step_time);
    // A rate that would reach 0 leaves the fall time alone instead of dividing by it.
    fft_delta[Index()] = 0;
    figure_fall_time = 200000;
    engine->LevelUp();
    EXPECT_EQ(figure_fall_time, 200000);
    // Without a step a level-up keeps the fall time, though 100000 / (100000 / t) rounds above t.
    for (const int kept : {1100, 1200, 999}) {
        figure_fall_time = kept;
        engine->LevelUp();
        EXPECT_EQ(figure_fall_time, kept);
    }
}

TEST_F(EngineTest, PauseStopsTimersAndInputButNotTheStateOnResume)
{
    RTetrisEngine& e = Start(GameKind::Tetris);
    e.Tick(0);
    ASSERT_TRUE(TickUntil(GlassState::Falling, step_time));
    link.paused = true;
    // The engine takes the paused flag from the link on SyncOptions, both here and when resuming
    // below.
    e.SyncOptions();
    const int timer = e.glass_timer;
    const int x = e.current_figure->x;
    const int row = e.current_figure->row;
    e.OnKeyDown(key_code::kLeft, 0);
    e.OnKeyDown(key_code::kSpace, 0);
    // A hundred seconds of paused ticks must leave the timer, position and state as they were.
    for (int i = 0; i < 100; ++i)
        e.Tick(1000);
    EXPECT_EQ(e.glass_timer, timer);
    EXPECT_EQ(e.current_figure->x, x);
    EXPECT_EQ(e.current_figure->row, row);
    EXPECT_EQ(e.glass_state, GlassState::Falling);

    link.paused = false;
    e.SyncOptions();
    e.OnKeyDown(key_code::kLeft, 0);
    EXPECT_LT(e.current_figure->x, x) << "input reaches the controller again";
    // Ticking the saved timer's length must drop the figure at least one row, so the timer resumes
    // where it stopped.
    e.Tick(timer);
    EXPECT_GT(e.current_figure->row, row);
}

TEST_F(EngineTest, StopGameFreesEverySpriteOfTheFigures)
{
    RTetrisEngine& e = Start(GameKind::Pentix, GridKind::Hexagon);
    const size_t board_clips = link.screen.clips.size();
    e.Tick(0);
    // The first tick adds the figures' clips to the board's, and StopGame must take them all away
    // again.
    EXPECT_GT(link.screen.clips.size(), board_clips);
    e.StopGame();
    EXPECT_EQ(link.screen.clips.size(), board_clips);
    EXPECT_EQ(e.glass_state, GlassState::Stopped);
    e.Tick(1000000);
    EXPECT_EQ(e.glass_state, GlassState::Stopped);
    engine.reset();
    EXPECT_TRUE(link.screen.clips.empty()) << "the engine takes its board sprites with it";
}
