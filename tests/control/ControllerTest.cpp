// Controllers: the key table, falling moves and drops, placement moves, the ghost and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "ControllerKit.h"
#include "control/RMosaicController.h"
#include "control/RMosaicThinker.h"
#include "control/RTetrisController.h"
#include "pieces/RFigure.h"
#include "platform/KeyCodes.h"
#include "rules/RGlass.h"
#include "sound/SoundIds.h"

namespace {

// KeyAction gives one bit per action key: Up 1, Down 2, Left 4, Right 8, Space 16, Enter 32,
// Escape 64 and X 128. An unbound letter, Home, 0 and 1000 all give 0. A plain RController keeps
// actions at 0 whatever key arrives.
TEST(ControllerKeys, EachActionKeySetsOneBitAndEveryOtherKeyNone)
{
    const struct {
        unsigned key;
        uint32_t bit;
    } table[] = {{key_code::kUp, 1},
                 {key_code::kDown, 2},
                 {key_code::kLeft, 4},
                 {key_code::kRight, 8},
                 {key_code::kSpace, 16},
                 {key_code::kEnter, 32},
                 {key_code::kEscape, 64},
                 {'X', 128},
                 {'A', 0},
                 {key_code::kHome, 0},
                 {0, 0},
                 {1000, 0}};
    for (const auto& row : table)
        EXPECT_EQ(RController::KeyAction(row.key), row.bit) << "key " << row.key;

    RController base;
    base.KeyDown(key_code::kLeft); // the base ignores everything
    EXPECT_EQ(base.actions, 0u);
}

// Both helpers dereference the engine's members, so they are valid only after Start.
class FallingControllerTest : public ControllerTest {
protected:
    RFigure& Piece() { return *engine->current_figure; }
    RController& Controller() { return *engine->controller; }
};

// One Left press moves the piece 28 in x and leaves bit 4 in actions. Up then replaces that bit
// with 1 instead of adding to it, turns the piece and does not move it again. KeyUp clears actions
// back to 0.
TEST_F(FallingControllerTest, KeysMoveAndTurnOneActionAtATime)
{
    Start(GameKind::Tetris);
    RFigure& piece = Piece();
    const int x = piece.x;
    Controller().KeyDown(key_code::kLeft);
    EXPECT_EQ(piece.x, x - 28);
    EXPECT_EQ(Controller().actions, 4u);
    // Up replaces the action: one turn, no second move left.
    auto slots = [](const RFigure& figure) {
        std::vector<bool> used;
        for (const auto& link : figure.Links())
            used.push_back(link != nullptr);
        return used;
    };
    const auto before = slots(piece);
    Controller().KeyDown(key_code::kUp);
    EXPECT_EQ(Controller().actions, 1u);
    EXPECT_EQ(piece.x, x - 28);
    // A piece flagged FixedOrientation never turns, so the fingerprint is compared only for other
    // pieces.
    if ((piece.flags & RFigure::FixedOrientation) == 0) {
        EXPECT_NE(slots(piece), before);
    }
    Controller().KeyUp(key_code::kUp);
    EXPECT_EQ(Controller().actions, 0u);

    // Down moves one row and restarts the fall period.
    engine->glass_timer = 5;
    const int y = piece.y;
    Controller().KeyDown(key_code::kDown);
    EXPECT_EQ(piece.y, y + 28);
    EXPECT_EQ(engine->glass_timer, figure_fall_time);
}

// On each grid, X sets bit 128 and turns the piece exactly as a clone's RotateRight does, so x
// matches the clone's. Up then turns it back to the same set of cells.
TEST_F(FallingControllerTest, XTurnsClockwiseAndUpTurnsBackOnEveryGrid)
{
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        SCOPED_TRACE(static_cast<int>(grid));
        Start(GameKind::Tetris, grid);
        RFigure& turning = Piece();
        // The two-by-two square never turns: the seeds of these games do not start with it.
        ASSERT_EQ(turning.flags & RFigure::FixedOrientation, 0u);
        // Walks from the piece through every non-null link collecting (col, row). The list is
        // sorted, so two shapes compare equal whatever order the links are visited in.
        auto cells = [&] {
            std::vector<std::pair<int, int>> found;
            std::function<void(const RFigure&)> visit = [&](const RFigure& cell) {
                found.emplace_back(cell.col, cell.row);
                for (const auto& link : cell.Links())
                    if (link)
                        visit(*link);
            };
            visit(turning);
            std::sort(found.begin(), found.end());
            return found;
        };
        // Away from the walls and the top, so that no correction moves it.
        for (int i = 0; i < 6 && turning.CanMoveDown(); ++i)
            turning.MoveDown();
        turning.Layout();
        const auto before = cells();
        // The clone is turned on its own to predict where the controller's turn leaves x.
        auto expected = turning.Clone();
        ASSERT_TRUE(expected->RotateRight());
        Controller().KeyDown('X');
        EXPECT_EQ(Controller().actions, 128u);
        EXPECT_EQ(turning.x, expected->x);
        EXPECT_NE(cells(), before);
        Controller().KeyDown(key_code::kUp);
        EXPECT_EQ(cells(), before);
        // The old engine is destroyed before the next grid's Start creates another.
        engine.reset();
    }
}

// The piece is first pushed down as far as it goes. Space still starts the drop: the state becomes
// Dropping, the timer becomes 0 and sound 4 (Swoosh) plays. It sets no action bit and leaves x and
// y as they were.
TEST_F(FallingControllerTest, SpaceStartsTheDropEvenOnTheStackAndDoesNothingElse)
{
    Start(GameKind::Tetris);
    RFigure& piece = Piece();
    while (piece.CanMoveDown()) {
        piece.MoveDown();
        piece.Layout();
    }
    const int x = piece.x;
    const int y = piece.y;
    engine->glass_timer = 300;
    Controller().KeyDown(key_code::kSpace);
    EXPECT_EQ(engine->glass_state, GlassState::Dropping);
    EXPECT_EQ(engine->glass_timer, 0);
    EXPECT_EQ(screen.LastSound(), 4);
    EXPECT_EQ(Controller().actions, 0u);
    EXPECT_EQ(piece.x, x);
    EXPECT_EQ(piece.y, y);
    // Still movable while it drops; the drop then lands it.
    Controller().KeyDown(key_code::kRight);
    EXPECT_EQ(piece.x, x + 28);
    // A limit of 1 means a single 10 ms tick must land the piece and reach NextFigure.
    EXPECT_TRUE(TickUntil(GlassState::NextFigure, 1));
}

// With the state forced to Entering, neither Left nor Space moves the piece, changes the state or
// plays Swoosh.
TEST_F(FallingControllerTest, KeysDoNothingOutsideTheFallingStates)
{
    Start(GameKind::Tetris);
    RFigure& piece = Piece();
    const int x = piece.x;
    engine->glass_state = GlassState::Entering;
    Controller().KeyDown(key_code::kLeft);
    Controller().KeyDown(key_code::kSpace);
    EXPECT_EQ(piece.x, x);
    EXPECT_EQ(engine->glass_state, GlassState::Entering);
    // The record may be empty; the || keeps LastSound from being read in that case.
    EXPECT_TRUE(screen.sounds.empty() || screen.LastSound() != SoundNumber(GameSound::Swoosh));
}

// Point sends the move, then ticks with zero time, so the controller follows the pointer without
// the game advancing.
class MosaicControllerTest : public ControllerTest {
protected:
    RMosaicController& Controller() { return static_cast<RMosaicController&>(*engine->controller); }
    RFigure* Ghost() { return engine->ghost_figure.get(); }

    // Moves the pointer and lets the controller follow it.
    void Point(int x, int y)
    {
        engine->OnMouseMove(x, y);
        engine->Tick(0);
    }
};

// The rows sit on both sides of each edge: x 255 and 544 are outside, 256 and 543 inside; y 19 and
// 580 are outside, 20 and 579 inside. Inside, the ghost stays within the visible rows and the
// well's columns and has colour 8. Outside, there is no ghost and last_x is reset to -1.
TEST_F(MosaicControllerTest, TheGhostShowsOnlyInsideTheWell)
{
    Start(GameKind::Mosaic);
    const RGlass& glass = *engine->glass;
    const struct {
        int x, y;
        bool shown;
    } table[] = {{255, 300, false}, {256, 20, true},   {400, 19, false}, {543, 579, true},
                 {544, 300, false}, {400, 580, false}, {400, 300, true}};
    for (const auto& row : table) {
        Point(row.x, row.y);
        ASSERT_EQ(Ghost() != nullptr, row.shown) << row.x << ", " << row.y;
        if (row.shown) {
            EXPECT_GE(Ghost()->min_row, kHiddenRows);
            EXPECT_LT(Ghost()->max_row, glass.height);
            EXPECT_GE(Ghost()->min_col, 0);
            EXPECT_LT(Ghost()->max_col, glass.width);
            EXPECT_EQ(Ghost()->color, 8);
        } else {
            EXPECT_EQ(Controller().last_x, -1);
        }
    }
    // The corners pull the ghost into the corners of the well.
    Point(256, 20);
    EXPECT_EQ(Ghost()->min_col, 0);
    EXPECT_EQ(Ghost()->min_row, kHiddenRows);
    Point(543, 579);
    EXPECT_EQ(Ghost()->max_col, glass.width - 1);
    EXPECT_EQ(Ghost()->max_row, glass.height - 1);
}

// After the ghost is moved by hand, a tick with the pointer unchanged leaves it where it was: the
// pointer is not searched again. Moving the pointer away and back does search again and restores
// the first column. Leaving the falling state drops the ghost and resets last_x.
TEST_F(MosaicControllerTest, AStillPointerIsNotSearchedAgainAndTheGhostGoesWithTheState)
{
    Start(GameKind::Mosaic);
    Point(400, 300);
    const int col = Ghost()->col;
    // The target column is chosen so that it always differs from the one the search found.
    Ghost()->PlaceAtCell(col == 0 ? 1 : 0, 5);
    Ghost()->Layout();
    const int moved = Ghost()->col;
    engine->Tick(0);
    EXPECT_EQ(Ghost()->col, moved);
    Point(300, 500);
    Point(400, 300);
    EXPECT_EQ(Ghost()->col, col);

    engine->glass_state = GlassState::NextFigure;
    engine->Tick(0);
    EXPECT_EQ(Ghost(), nullptr);
    EXPECT_EQ(Controller().last_x, -1);
}

// On the triangle grid, pointer x from 260 to 536 in steps of 23 (13 positions) never changes the
// ghost column's parity.
TEST_F(MosaicControllerTest, TheTriangleGhostVisitsOnlyColumnsOfItsParity)
{
    Start(GameKind::Mosaic, GridKind::Triangle);
    Point(300, 100);
    ASSERT_NE(Ghost(), nullptr);
    const int parity = Ghost()->col & 1;
    for (int x = 260; x < 544; x += 23) {
        Point(x, 400);
        EXPECT_EQ(Ghost()->col & 1, parity) << "x " << x;
    }
}

// A click is refused while the ghost's cell is filled: sound 3 plays, the state stays Falling and
// the piece does not move. Once the cell is freed, a click anywhere glides the piece to the
// ghost's place. The glide starts with timer 0 and Swoosh, and fills that cell by NextFigure.
TEST_F(MosaicControllerTest, AClickOnAFilledPlaceIsRefusedAndOnAFreeOneGlidesThePieceThere)
{
    Start(GameKind::Mosaic);
    RGlass& glass = *engine->glass;
    RFigure* piece = engine->current_figure.get();
    const int x = piece->x;
    Point(400, 400);
    ASSERT_NE(Ghost(), nullptr);
    // Saved because the ghost is gone once the piece lands, and the cell is checked afterwards.
    const int ghost_col = Ghost()->col;
    const int ghost_row = Ghost()->row;

    glass.Cell(Ghost()->row, Ghost()->col) = 3;
    engine->OnMouseDown(400, 400);
    EXPECT_EQ(screen.LastSound(), 3);
    EXPECT_EQ(engine->glass_state, GlassState::Falling);
    EXPECT_EQ(piece->x, x);

    glass.Cell(ghost_row, ghost_col) = 0;
    engine->OnMouseDown(0, 0); // the position is not read
    EXPECT_EQ(screen.LastSound(), 4);
    EXPECT_EQ(engine->glass_state, GlassState::Gliding);
    EXPECT_EQ(engine->glass_timer, 0);
    // The glide starts from the piece's own x.
    const auto& mover = static_cast<const RMosaicThinker&>(*engine->thinker);
    EXPECT_EQ(mover.cur_x, x);
    ASSERT_TRUE(TickUntil(GlassState::NextFigure));
    EXPECT_EQ(Ghost(), nullptr);
    EXPECT_NE(glass.Cell(ghost_row, ghost_col), 0);
}

// On each grid, X changes neither the piece's position nor its bounds, and the state stays
// Falling.
TEST_F(MosaicControllerTest, TheClockwiseKeyLeavesAPlacementPieceAsItIs)
{
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        Start(GameKind::Mosaic, grid);
        RFigure& piece = *engine->current_figure;
        const auto before = std::tuple(piece.x, piece.y, piece.min_col, piece.max_col, piece.min_row, piece.max_row);
        engine->OnKeyDown('X', 0);
        EXPECT_EQ(std::tuple(piece.x, piece.y, piece.min_col, piece.max_col, piece.min_row, piece.max_row), before);
        EXPECT_EQ(engine->glass_state, GlassState::Falling);
        engine.reset();
    }
}

// Up does nothing at the top of the well; Down moves the piece 28 and Up brings it back. Through
// all of this actions stays 0. Space over a filled cell plays sound 3 and keeps the same piece.
// Over a free cell, Space places the piece there at once: sound 0, no current piece, NextFigure
// and timer 0.
TEST_F(MosaicControllerTest, KeysMoveOverFilledCellsAndSpacePlacesWhereThePieceStands)
{
    Start(GameKind::Mosaic);
    RGlass& glass = *engine->glass;
    RFigure* piece = engine->current_figure.get();
    const int y = piece->y;
    // Up is held at the top of the well.
    engine->OnKeyDown(key_code::kUp, 0);
    EXPECT_EQ(piece->y, y);
    engine->OnKeyDown(key_code::kDown, 0);
    EXPECT_EQ(piece->y, y + 28);
    engine->OnKeyDown(key_code::kUp, 0);
    EXPECT_EQ(piece->y, y);
    EXPECT_EQ(engine->controller->actions, 0u);

    // A filled cell under the piece: moving is fine, placing is refused.
    glass.Cell(piece->row, piece->col) = 2;
    engine->OnKeyDown(key_code::kSpace, 0);
    EXPECT_EQ(screen.LastSound(), 3);
    EXPECT_EQ(engine->current_figure.get(), piece);
    glass.Cell(piece->row, piece->col) = 0;
    // Saved before placing, because current_figure becomes null once the piece is set down.
    const int col = piece->col;
    const int row = piece->row;
    engine->OnKeyDown(key_code::kSpace, 0);
    EXPECT_EQ(screen.LastSound(), 0);
    EXPECT_EQ(engine->current_figure, nullptr);
    EXPECT_EQ(engine->glass_state, GlassState::NextFigure);
    EXPECT_EQ(engine->glass_timer, 0);
    EXPECT_NE(glass.Cell(row, col), 0);
}

} // namespace
