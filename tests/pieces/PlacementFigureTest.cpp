// Placement pieces: bounds tests instead of collisions, closed hidden rows, level sideways moves.
#include <gtest/gtest.h>

#include "PieceTestKit.h"
#include "pieces/RHexagonMosaicFigure.h"
#include "pieces/RSquareMosaicFigure.h"
#include "pieces/RTriangleMosaicFigure.h"

using namespace piece_test;

namespace {

// A placement cell at (i, j), with a second cell in the given link slot unless it is -1.
template <typename Cell>
std::unique_ptr<RFigure> Placed(RGlass& glass, int second_slot, int i, int j)
{
    auto root = std::make_unique<Cell>();
    if (second_slot >= 0)
        root->Links()[static_cast<size_t>(second_slot)] = root->NewCell();
    root->SetColor(4);
    root->SetGlass(&glass);
    root->PlaceAt(i, j);
    root->Layout();
    return root;
}

} // namespace

TEST(PlacementPiece, SquareMovesOverFilledCellsButFitsOnlyOnEmptyOnes)
{
    auto glass = MakeGlass(kSquareGrid);
    for (int col = 0; col < 10; ++col)
        glass->Cell(20, col) = 2;
    auto pair = Placed<RSquareMosaicFigure>(*glass, 0, 4, 6); // cells (4,5) and (4,6)
    EXPECT_TRUE(pair->Fits());
    EXPECT_FALSE(pair->CanMoveUp()); // top row 5: the hidden rows stay closed
    int steps = 0;
    while (pair->CanMoveDown()) {
        pair->MoveDown();
        pair->Layout();
        ++steps;
        if (pair->min_row == 20 || pair->max_row == 20) {
            EXPECT_FALSE(pair->Fits());
        }
    }
    EXPECT_EQ(pair->max_row, 24);
    EXPECT_EQ(steps, 18);
    EXPECT_TRUE(pair->Fits());
    EXPECT_TRUE(pair->CanMoveUp());
    // Every cell of a placement piece is a placement cell, clones included.
    EXPECT_NE(dynamic_cast<RSquareMosaicFigure*>(pair->Links()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<RSquareMosaicFigure*>(pair->Clone().get()), nullptr);
    // Column bounds.
    pair->PlaceAt(0, 10);
    pair->Layout();
    EXPECT_FALSE(pair->CanMoveLeft());
    EXPECT_TRUE(pair->CanMoveRight());
    pair->PlaceAt(9, 10);
    pair->Layout();
    EXPECT_FALSE(pair->CanMoveRight());
}

TEST(PlacementPiece, TopRowFiveStaysTopRowSixMayRise)
{
    for (const Grid* grid : kAllGrids) {
        auto glass = MakeGlass(*grid);
        auto piece = grid->create(GameKind::Mosaic);
        piece->SetGlass(glass.get());
        piece->PlaceAtCell(grid->kind == GridKind::Triangle ? 8 : 4, 6);
        piece->Layout();
        while (piece->min_row > 6) {
            piece->MoveUp();
            piece->Layout();
        }
        while (piece->min_row < 6) {
            piece->MoveDown();
            piece->Layout();
        }
        EXPECT_TRUE(piece->CanMoveUp()) << grid->name;
        piece->MoveUp();
        piece->Layout();
        EXPECT_EQ(piece->min_row, 5) << grid->name;
        EXPECT_FALSE(piece->CanMoveUp()) << grid->name;
    }
}

TEST(PlacementPiece, HexagonSidewaysMovesKeepTheRow)
{
    auto glass = MakeGlass(kHexagonGrid);
    auto cell = Placed<RHexagonMosaicFigure>(*glass, -1, 4, 5); // even column, top row 5
    int y = cell->y;
    cell->MoveLeft();
    EXPECT_EQ(cell->y, y + 18);
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(3, 6)); // no room above: half a row down

    auto lower = Placed<RHexagonMosaicFigure>(*glass, -1, 4, 8);
    y = lower->y;
    lower->MoveLeft();
    EXPECT_EQ(lower->y, y - 18);
    lower->Layout();
    EXPECT_EQ(std::pair(lower->col, lower->row), std::pair(3, 8));
    lower->MoveRight(); // odd column with room below
    lower->Layout();
    EXPECT_EQ(std::pair(lower->col, lower->row), std::pair(4, 8));

    auto floor = Placed<RHexagonMosaicFigure>(*glass, -1, 3, 19); // odd column in the last row
    floor->MoveRight();
    floor->Layout();
    EXPECT_EQ(std::pair(floor->col, floor->row), std::pair(4, 18));
    EXPECT_FALSE(Placed<RHexagonMosaicFigure>(*glass, -1, 0, 9)->CanMoveLeft());
    EXPECT_FALSE(Placed<RHexagonMosaicFigure>(*glass, -1, 8, 9)->CanMoveRight());
}

TEST(PlacementPiece, TriangleSidewaysMovesKeepTheRowAndTheOrientation)
{
    auto glass = MakeGlass(kTriangleGrid);
    auto cell = std::make_unique<RTriangleMosaicFigure>();
    cell->color = 3;
    cell->SetGlass(glass.get());
    cell->PlaceAtCell(2, 8); // right-pointing, m = 2
    cell->Layout();
    ASSERT_EQ(std::pair(cell->col, cell->row), std::pair(2, 8));
    // Crossing the zig-zag the piece bobs half a cell and never drifts: two moves bring it back
    // to the same height.
    EXPECT_TRUE(cell->CanMoveLeft());
    const int y = cell->y;
    cell->MoveLeft(); // from a raised column with room above: half a side up
    cell->Layout();
    EXPECT_EQ(cell->y, y - 20);
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(0, 7));
    EXPECT_FALSE(cell->CanMoveLeft());
    for (int expected_col : {2, 4, 6, 8, 10, 12, 14, 16}) {
        ASSERT_TRUE(cell->CanMoveRight());
        cell->MoveRight();
        cell->Layout();
        EXPECT_EQ(cell->col, expected_col);
        EXPECT_EQ(cell->row, expected_col % 4 == 2 ? 8 : 7);
        EXPECT_EQ(cell->rotation, 0);
    }
    EXPECT_FALSE(cell->CanMoveRight());

    // Leftmost cell in column 1 cannot go left; in column 3 it can.
    cell->rotation = 1;
    cell->PlaceAtCell(1, 8);
    cell->Layout();
    EXPECT_FALSE(cell->CanMoveLeft());
    cell->PlaceAtCell(3, 8);
    cell->Layout();
    EXPECT_TRUE(cell->CanMoveLeft());

    // At the top and bottom of the well the half step goes the way that stays inside.
    for (auto [col, row] : {std::pair{1, 5}, {2, 5}, {0, 17}, {3, 17}}) {
        cell->rotation = col % 2;
        cell->PlaceAtCell(col, row);
        cell->Layout();
        if (cell->CanMoveRight()) {
            cell->MoveRight();
            cell->Layout();
            EXPECT_GE(cell->row, 5) << col << "," << row;
            EXPECT_LE(cell->row, 17) << col << "," << row;
        }
    }
}
