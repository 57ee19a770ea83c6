// The falling games' search: candidates, the stack rating, removals and the demo's moves.
#include <gtest/gtest.h>

#include "ThinkerKit.h"
#include "control/RMosaicThinker.h"
#include "control/RTetrisThinker.h"

namespace {

class TetrisThinkerTest : public ThinkerTest {
protected:
    // Runs the search on the piece.
    void Search(RFigure& piece)
    {
        thinker.glass = glass.get();
        thinker.figure = &piece;
        thinker.Search();
    }

    // Glides the piece with Step as the demo does, then drops it; answers the steps taken.
    int GlideAndDrop(RFigure& piece)
    {
        thinker.StartMove();
        int steps = 0;
        while (thinker.Step() && steps < 100)
            ++steps;
        while (piece.CanMoveDown()) {
            piece.MoveDown();
            piece.Layout();
        }
        return steps;
    }

    RTetrisThinker thinker;
};

// Vertical bar: root, up, down, two down.
const std::initializer_list<std::string_view> kBar = {"0", "2", "22"};

TEST_F(TetrisThinkerTest, RatesEmptyDepthBumpsAndHolesTruncatingTowardZero)
{
    SquareBoard(GameKind::Tetris);
    thinker.glass = glass.get();
    // Empty: E = 10 x 20.
    EXPECT_EQ(thinker.RateStack(), 633); // 3.166 x 200 = 633.2
    // One cell at the bottom of column 0: E = 199, B = 1.
    glass->Cell(24, 0) = 1;
    EXPECT_EQ(thinker.RateStack(), 612); // 630.034 - 17.186
    // A cell over a hole in column 0: E = 198, B = 2, H = 1.
    glass->Cell(24, 0) = 0;
    glass->Cell(23, 0) = 1;
    EXPECT_EQ(thinker.RateStack(), 521); // 626.868 - 34.372 - 70.898 = 521.598
    // The top visible row full over empty columns: E = 0, H = 190, -13470.62 truncates up.
    glass->Cell(23, 0) = 0;
    FillRows(5, 5);
    EXPECT_EQ(thinker.RateStack(), -13470);
}

TEST_F(TetrisThinkerTest, TriangleRatingOrdersTheTwoTrianglesOfAColumnByHeight)
{
    current_kind = GameKind::Tetris;
    current_grid = GridKind::Triangle;
    glass = std::make_unique<RTriangleGlass>();
    glass->SetSize(18, 18);
    thinker.glass = glass.get();
    thinker.weights = StackWeights{3.166, 17.186, 70.898}; // depth, bumps and holes alone
    // 9 columns of 26 half rows.
    EXPECT_EQ(thinker.RateStack(), 740); // 3.166 x 234 = 740.844
    // Glass column 0 is a low triangle: the bottom half row of lattice column 0.
    glass->Cell(17, 0) = 1;
    EXPECT_EQ(thinker.RateStack(), 720); // E 233, B 1: 737.678 - 17.186
    // Glass column 1 is raised: half a row up, so the low half row under it is a hole.
    glass->Cell(17, 0) = 0;
    glass->Cell(17, 1) = 1;
    EXPECT_EQ(thinker.RateStack(), 629); // E 232, B 2, H 1: 734.512 - 34.372 - 70.898
}

TEST_F(TetrisThinkerTest, BarLiesFlatOnTheBottomAgainstTheLeftWallAndTheDemoPutsItThere)
{
    SquareBoard(GameKind::Tetris);
    auto piece = Piece<RSquareFigure>(kBar);
    const auto start_x = piece->x;
    Search(*piece);
    // Flat against either wall rates E 196, B 1; the left one is tried first and keeps the win.
    EXPECT_EQ(thinker.best, 603); // 620.536 - 17.186
    EXPECT_EQ(thinker.best_turns, 1);
    // Four turns in all bring the piece back where it was.
    EXPECT_EQ(piece->x, start_x);
    EXPECT_EQ(piece->min_row, piece->max_row - 3);

    GlideAndDrop(*piece);
    piece->Imprint();
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(glass->Cell(24, c), c < 4 ? 1 : 0) << "column " << c;
}

TEST_F(TetrisThinkerTest, ClearedLinesArePlayedOutAndTheBoardIsRestored)
{
    SquareBoard(GameKind::Tetris);
    FillRows(21, 24, {9});
    const std::vector<uint8_t> before = glass->area;
    auto piece = Piece<RSquareFigure>(kBar);
    Search(*piece);
    // Standing in the gap it clears all four lines and leaves the board empty.
    EXPECT_EQ(thinker.best, 633);
    EXPECT_EQ(thinker.best_turns, 0);
    EXPECT_EQ(thinker.best_x, glass->origin_x + 9 * RSquareFigure::kCellSize);
    EXPECT_EQ(glass->area, before);
}

TEST_F(TetrisThinkerTest, InColumnsAnyRemovalBeatsEveryStack)
{
    RGlass& board = SquareBoard(GameKind::Columns);
    board.Cell(24, 0) = 1;
    board.Cell(24, 1) = 1;
    // A tower that any placement would rather avoid, of alternating colours: removing still wins.
    for (int r = 10; r < 25; ++r)
        board.Cell(r, 3) = static_cast<uint8_t>(5 + r % 2);
    const std::vector<uint8_t> before = board.area;
    auto piece = std::make_unique<RSquareFigure>();
    BuildSquareColumn(*piece);
    piece->SetColor(4);
    piece->Links()[RSquareFigure::Up]->SetColor(3);
    piece->Links()[RSquareFigure::Down]->SetColor(1);
    piece->SetGlass(&board);
    piece->PlaceAt(5, 2);
    piece->Layout();
    Search(*piece);
    // Only the first colour order puts colour 1 at the bottom; of the three columns where it
    // then joins the pair, column 2 is tried first (leftward from 5).
    EXPECT_EQ(thinker.best, 30000);
    EXPECT_EQ(thinker.best_turns, 0);
    EXPECT_EQ(thinker.best_x, board.origin_x + 2 * RSquareFigure::kCellSize);
    EXPECT_EQ(board.area, before);
    // Three colour turns restore the colours.
    EXPECT_EQ(piece->Links()[RSquareFigure::Down]->color, 1);
}

TEST_F(TetrisThinkerTest, StepTurnsFirstThenMovesUntilTheTargetOrAWall)
{
    SquareBoard(GameKind::Tetris);
    auto piece = Piece<RSquareFigure>({"0", "1", "3"}); // T
    piece->PlaceAt(5, 10);
    piece->Layout();
    thinker.glass = glass.get();
    thinker.figure = piece.get();
    thinker.Begin();
    const int x = piece->x;
    thinker.best_turns = 2;
    thinker.best_x = x - 3 * RSquareFigure::kCellSize;
    thinker.StartMove();
    EXPECT_TRUE(thinker.Step());
    EXPECT_TRUE(thinker.Step());
    EXPECT_EQ(piece->x, x);                           // two turns, no move yet
    EXPECT_TRUE(piece->Links()[RSquareFigure::Down]); // upside down
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(thinker.Step());
    EXPECT_EQ(piece->x, thinker.best_x);
    EXPECT_FALSE(thinker.Step());

    // A target beyond the wall: moves until blocked, then stops.
    thinker.best_turns = 0;
    thinker.best_x = x - 20 * RSquareFigure::kCellSize;
    thinker.StartMove();
    int steps = 0;
    while (thinker.Step() && steps < 50)
        ++steps;
    EXPECT_EQ(piece->min_col, 0);
    EXPECT_EQ(steps, 1); // from column 2 (cells 1..3) to column 1
}

TEST_F(TetrisThinkerTest, APieceThatFitsNowhereStillScoresTheUnchangedBoard)
{
    SquareBoard(GameKind::Tetris);
    FillRows(0, 24, {});
    auto piece = Piece<RSquareFigure>(kBar);
    Search(*piece);
    EXPECT_EQ(thinker.best, thinker.RateStack());
    EXPECT_EQ(thinker.best_turns, 0);
}

} // namespace

namespace {

TEST(ThinkerWithoutPiece, SearchesNothingAndStepsNowhere)
{
    RTetrisThinker falling;
    falling.Search();
    falling.StartMove();
    EXPECT_TRUE(falling.no_candidate);
    EXPECT_FALSE(falling.Step());
    RMosaicThinker placing;
    placing.Search();
    placing.StartMove();
    EXPECT_TRUE(placing.no_candidate);
    EXPECT_FALSE(placing.Step());
}

} // namespace
