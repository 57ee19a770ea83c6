// The placement engine: entering, the end of the game, fitting in the last row, removal without
// collapse, placing by click and the demo's glide.
#include "EngineKit.h"

#include <cstdlib>

#include "data/Random.h"
#include "pieces/RTriangleFigure.h"
#include "rules/RSquareGlass.h"
#include "sound/SoundIds.h"

namespace {

// Fills the visible rows but for one hole per row, no two holes touching: no line is full and no
// piece of three or more cells fits anywhere.
void FillWithIsolatedHoles(RGlass& glass)
{
    // Holes sit in column 2 on even rows and column 6 on odd rows, so holes in neighbouring rows
    // stay four columns apart. Every other visible cell becomes 1, and rows above kHiddenRows are
    // left as they were.
    for (int r = kHiddenRows; r < glass.height; ++r)
        for (int c = 0; c < glass.width; ++c)
            glass.Cell(r, c) = c == (r % 2 == 0 ? 2 : 6) ? 0 : 1;
}

int CountCells(const RGlass& glass)
{
    int count = 0;
    // Counts every nonzero cell in the whole area, hidden rows included.
    for (uint8_t cell : glass.area)
        count += cell != 0;
    return count;
}

} // namespace

TEST_F(EngineTest, PlacementFigureSlidesIntoTheTopRowsAndWaits)
{
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        SCOPED_TRACE(static_cast<int>(grid));
        RTetrisEngine& e = Start(GameKind::Mosaic, grid);
        e.Tick(0);
        ASSERT_EQ(e.glass_state, GlassState::Entering);
        // The figure enters from above and must reach Falling, the state in which a placement
        // piece waits for the player.
        ASSERT_TRUE(TickUntil(GlassState::Falling, step_time, 50));
        EXPECT_EQ(e.current_figure->min_row, kHiddenRows) << "the demo's extra row does not apply";
        EXPECT_EQ(e.glass_timer, figure_fall_time);
        const int row = e.current_figure->row;
        // Fifty ticks of 1000 each; a falling kind would have dropped many rows in that time.
        for (int i = 0; i < 50; ++i)
            e.Tick(1000);
        EXPECT_EQ(e.glass_state, GlassState::Falling);
        EXPECT_EQ(e.current_figure->row, row) << "nothing falls";
    }
}

TEST_F(EngineTest, AWaitingPlacementFigureKeepsItsTimerAtZeroAndSavesAsItLoads)
{
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        SCOPED_TRACE(static_cast<int>(grid));
        RTetrisEngine& e = Start(GameKind::Mosaic, grid);
        ASSERT_TRUE(TickUntil(GlassState::Falling, step_time, 50));
        // Huge ticks must not let the timer go negative or wrap; it must rest at 0.
        for (int i = 0; i < 3; ++i) // a month of waiting, in three frames
            e.Tick(1000000000);
        EXPECT_EQ(e.glass_timer, 0);
        OConfig saved;
        e.Save(&saved);

        engine.reset();
        // A fresh engine needs NewGame before Load so that Load has a game to fill. Saving it
        // again must give the same text, so the waiting state survives the round trip.
        engine = CreateEngine(&link);
        engine->NewGame();
        engine->Load(&saved);
        OConfig again;
        engine->Save(&again);
        EXPECT_EQ(again.ToText(), saved.ToText());
    }
}

TEST_F(EngineTest, PlacementGameEndsWhenTheNewFigureFitsNowhere)
{
    link.level = 1; // expert: pieces of three or four cells
    RTetrisEngine& e = Start(GameKind::Mosaic);
    const size_t board_clips = 200;
    FillWithIsolatedHoles(*e.glass);
    // The first tick checks whether the new figure fits anywhere. On this board it fits nowhere,
    // so the game stops at once.
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::Stopped);
    EXPECT_EQ(e.current_figure, nullptr);
    EXPECT_EQ(e.next_figure, nullptr);
    EXPECT_EQ(link.screen.clips.size(), board_clips) << "the figures' sprites went with them";
    // An ended game leaves no autosave snapshot.
    EXPECT_TRUE(link.autosave.values.empty());
}

TEST_F(EngineTest, AFigureThatFitsOnlyInTheLastRowsContinuesTheGame)
{
    link.level = 1;
    RTetrisEngine& e = Start(GameKind::Mosaic);
    e.Tick(0);
    ASSERT_NE(e.current_figure, nullptr);

    // Cut the figure's shape out of the bottom of a full board.
    RSquareGlass shape;
    shape.SetSize(e.glass->width, e.glass->height);
    // A blank board the size of the real one. The figure's outline is stamped here, so only its
    // own cells get marked.
    shape.Reset(nullptr);
    std::unique_ptr<RFigure> stamp = e.current_figure->Clone();
    stamp->SetGlass(&shape);
    bool placed = false;
    // Scans from the bottom row up and left to right. It stops at the first spot where the figure
    // lies inside the width, below the hidden rows, and touches the last row.
    for (int row = e.glass->height - 1; row >= kHiddenRows && !placed; --row) {
        for (int col = 0; col < e.glass->width && !placed; ++col) {
            stamp->PlaceAtCell(col, row);
            stamp->Layout();
            placed = stamp->min_col >= 0 && stamp->max_col < e.glass->width && stamp->min_row >= kHiddenRows &&
                     stamp->max_row == e.glass->height - 1;
        }
    }
    ASSERT_TRUE(placed);
    stamp->Imprint();
    // Fills the real board with isolated holes, then carves the stamped outline out of it. The
    // carved hole is then the only place the figure can fit.
    FillWithIsolatedHoles(*e.glass);
    for (int r = kHiddenRows; r < e.glass->height; ++r)
        for (int c = 0; c < e.glass->width; ++c)
            if (shape.Cell(r, c) != 0)
                e.glass->Cell(r, c) = 0;

    // The fit is found although it lies only in the last rows.
    EXPECT_TRUE(e.rules->PlaceNewFigure());
    EXPECT_LT(e.current_figure->min_row, kHiddenRows) << "the search puts the figure back at its start";
    // One cell less in the hole and it fits nowhere.
    for (int c = 0; c < e.glass->width; ++c)
        if (shape.Cell(e.glass->height - 1, c) != 0) {
            // Fills only the first outline cell in the last row; the break keeps it to one.
            e.glass->Cell(e.glass->height - 1, c) = 1;
            break;
        }
    EXPECT_FALSE(e.rules->PlaceNewFigure());
}

TEST_F(EngineTest, MosaicLinesVanishWithoutCollapse)
{
    RTetrisEngine& e = Start(GameKind::Mosaic, GridKind::Square);
    for (int c = 0; c < e.glass->width; ++c)
        e.glass->Cell(12, c) = 4;
    // Cell 2 sits just above the full row. With collapse it would drop into row 12; without
    // collapse it must stay in row 11.
    e.glass->Cell(11, 3) = 2;
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::Removing);
    // Removal ends by handing over to the next figure's entry.
    ASSERT_TRUE(TickUntil(GlassState::Entering));
    EXPECT_EQ(e.glass->Cell(11, 3), 2) << "cells above stay where they were";
    // Only the cell above survives, so all twelve cells of the full row are gone.
    EXPECT_EQ(CountCells(*e.glass), 1);
    EXPECT_EQ(e.current_score, points_by_elem[Index()]) << "one line scores P";
}

TEST_F(EngineTest, AClickGlidesTheFigureThereAndPutsItDown)
{
    RTetrisEngine& e = Start(GameKind::Mosaic, GridKind::Square);
    e.Tick(0);
    ASSERT_TRUE(TickUntil(GlassState::Falling, step_time, 50));
    const int cells = e.current_figure->CountCells();
    e.OnMouseMove(300, 560); // near the bottom left of the well
    // The tick lets the controller turn the pointer position into a ghost figure.
    e.Tick(10);
    ASSERT_NE(e.ghost_figure, nullptr);
    // Cleared so that only the click's own sound is left to check.
    link.sounds.clear();
    e.OnMouseDown(300, 560);
    EXPECT_EQ(e.glass_state, GlassState::Gliding);
    EXPECT_EQ(link.sounds, std::vector<int>{SoundNumber(GameSound::Swoosh)});
    e.Tick(0);
    EXPECT_EQ(e.glass_timer, kPlaceGlideTime);
    // Up to 1000 ticks of 10 for the glide to finish and the piece to land.
    ASSERT_TRUE(TickUntil(GlassState::NextFigure, 10, 1000));
    EXPECT_EQ(e.current_figure, nullptr);
    EXPECT_EQ(link.sounds.back(), SoundNumber(GameSound::PieceLands));
    // Every cell on the board came from the placed figure.
    EXPECT_EQ(CountCells(*e.glass), cells);
    int lowest = 0;
    // Rows are scanned top down, so lowest ends as the last row holding a cell.
    for (int r = 0; r < e.glass->height; ++r)
        for (int c = 0; c < e.glass->width; ++c)
            if (e.glass->Cell(r, c) != 0)
                lowest = r;
    EXPECT_GE(lowest, 20);
}

TEST_F(EngineTest, PausedControllerStillTicksButClicksAreIgnored)
{
    RTetrisEngine& e = Start(GameKind::ColorMosaic, GridKind::Hexagon);
    e.Tick(0);
    ASSERT_TRUE(TickUntil(GlassState::Falling, step_time, 50));
    e.OnMouseMove(400, 400);
    link.paused = true;
    e.SyncOptions();
    e.Tick(10);
    EXPECT_NE(e.ghost_figure, nullptr) << "the controller's tick runs while paused";
    e.OnMouseDown(400, 400);
    EXPECT_EQ(e.glass_state, GlassState::Falling);
}

TEST_F(EngineTest, DemoPlacementGlidesByTheSpeedsStep)
{
    link.demo = true;
    RTetrisEngine& e = Start(GameKind::Mosaic, GridKind::Square);
    // The movement bounds below assume this step of 12.
    ASSERT_EQ(glide_step_x, 12);
    ASSERT_TRUE(TickUntil(GlassState::Gliding, 10, 1000));
    EXPECT_EQ(e.current_figure->min_row, kHiddenRows);
    bool moved = false;
    while (e.glass_state == GlassState::Gliding) {
        // Position before each tick; a tick that ends the glide is skipped, because it may snap
        // the figure into place.
        const int x = e.current_figure->x;
        const int y = e.current_figure->y;
        e.Tick(10);
        if (e.glass_state != GlassState::Gliding)
            break;
        EXPECT_LE(std::abs(e.current_figure->x - x), 12);
        EXPECT_LE(std::abs(e.current_figure->y - y), 12);
        // A move of exactly 12 in y proves the glide took at least one full step.
        moved = moved || std::abs(e.current_figure->y - y) == 12;
    }
    EXPECT_TRUE(moved) << "a long way down goes in full steps";
    EXPECT_EQ(e.glass_state, GlassState::NextFigure);
    EXPECT_TRUE(link.autosave.values.empty()) << "the demo writes no snapshot";
}

// A triangle placement piece is never turned by the player, and its turn decides which of its cells
// point up. Lines take as many of each, so pieces drawn in only some of their turns bring a surplus of
// one way that no line can take, and the board fills whatever the player does.
TEST_F(EngineTest, TrianglePlacementPiecesBringAsManyUpAsDownTriangles)
{
    RTetrisEngine& e = Start(GameKind::Mosaic, GridKind::Triangle);
    // Seeded after Start, so the 3000 pieces are the same on every run.
    SeedRandom(11);
    long even = 0;
    long odd = 0;
    for (int i = 0; i < 3000; ++i) {
        std::unique_ptr<RFigure> piece = e.rules->NewFigure();
        ASSERT_TRUE(piece);
        piece->Layout();
        // Recurses through each cell's links and tallies every cell by its rotation parity. Even
        // rotations count as one direction, odd as the other.
        const auto count = [&](const auto& self, const RTriangleFigure& cell) -> void {
            ++(cell.rotation % 2 == 0 ? even : odd);
            for (const auto& link : cell.links)
                if (link)
                    self(self, static_cast<const RTriangleFigure&>(*link));
        };
        count(count, static_cast<const RTriangleFigure&>(*piece));
    }
    // The two counts must differ by less than 2% of all cells. For example, with 10000 cells the
    // gap must stay under 200.
    EXPECT_LT(std::abs(even - odd), (even + odd) / 50) << even << " pointing one way, " << odd << " the other";
}
