// The placement games' search: first fitting cell, the rating, the hidden rows, the triangle's
// parity and the glide.
#include <gtest/gtest.h>

#include "ThinkerKit.h"
#include "control/RMosaicThinker.h"
#include "control/RTriangleMosaicThinker.h"
#include "pieces/RTriangleMosaicFigure.h"
#include "pieces/TrianglePieces.h"
#include "rules/RTriangleGlass.h"

namespace {

class MosaicThinkerTest : public ThinkerTest {
protected:
    void Attach(RThinker& thinker, RFigure& piece)
    {
        thinker.glass = glass.get();
        thinker.figure = &piece;
    }

    RMosaicThinker thinker;
};

TEST_F(MosaicThinkerTest, BeginFindsACellInTheLastRowOrNone)
{
    SquareBoard(GameKind::Mosaic);
    FillRows(kHiddenRows, 24);
    glass->Cell(24, 7) = 0;
    auto piece = Piece<RSquareMosaicFigure>({});
    const int start_x = piece->x;
    const int start_y = piece->y;
    Attach(thinker, *piece);
    thinker.Begin();
    EXPECT_FALSE(thinker.no_candidate);
    EXPECT_EQ(piece->col, 7);
    EXPECT_EQ(piece->row, 24);
    // As the engine checks a new piece: StartMove puts it back at its start.
    thinker.StartMove();
    EXPECT_EQ(piece->x, start_x);
    EXPECT_EQ(piece->y, start_y);

    glass->Cell(24, 7) = 1;
    thinker.Begin();
    EXPECT_TRUE(thinker.no_candidate);
}

TEST_F(MosaicThinkerTest, SearchPrefersRemovalThenTheLowestRowThenTheFirstCell)
{
    SquareBoard(GameKind::Mosaic);
    auto piece = Piece<RSquareMosaicFigure>({"1"}); // two cells side by side
    Attach(thinker, *piece);
    // Empty: every cell of the bottom row rates 24 x 31; the first, column 0, stays.
    thinker.Search();
    EXPECT_EQ(thinker.best, 24 * 31);
    EXPECT_EQ(thinker.cell_col, 0);
    EXPECT_EQ(thinker.cell_row, 24);

    // A line of row 12 missing two cells: filling it beats any lower place.
    FillRows(12, 12, {4, 5});
    const std::vector<uint8_t> before = glass->area;
    thinker.Search();
    EXPECT_EQ(thinker.best, 12 * 31 + 1 * 10000); // one line is one element
    EXPECT_EQ(thinker.cell_col, 4);
    EXPECT_EQ(thinker.cell_row, 12);
    EXPECT_EQ(glass->area, before);
}

TEST_F(MosaicThinkerTest, NextNeverLeavesACellInTheHiddenRows)
{
    SquareBoard(GameKind::Mosaic);
    auto piece = Piece<RSquareMosaicFigure>({"0"}); // root and the cell above it
    Attach(thinker, *piece);
    thinker.Begin();
    EXPECT_EQ(piece->row, 6); // row 5 would put the upper cell in row 4
    EXPECT_EQ(piece->min_row, kHiddenRows);
    piece->PlaceAtCell(8, 5);
    piece->Layout();
    ASSERT_TRUE(thinker.Next());
    EXPECT_EQ(piece->col, 0);
    EXPECT_EQ(piece->row, 6);
}

TEST_F(MosaicThinkerTest, GlideMovesThreeThreeThreeOneAndStopsOnTheTarget)
{
    SquareBoard(GameKind::Mosaic);
    auto piece = Piece<RSquareMosaicFigure>({});
    Attach(thinker, *piece);
    glide_step_x = 3;
    glide_step_y = 5;
    thinker.cell_col = 2;
    thinker.cell_row = 20;
    piece->PlaceAtCell(2, 20);
    const int target_x = piece->x;
    const int target_y = piece->y;
    thinker.cur_x = target_x - 10;
    thinker.cur_y = target_y + 7;
    thinker.StartMove();
    EXPECT_EQ(piece->x, target_x - 10);

    std::vector<int> xs;
    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i) {
        answers.push_back(thinker.Step());
        xs.push_back(piece->x - (target_x - 10));
    }
    EXPECT_EQ(xs, (std::vector<int>{3, 6, 9, 10}));
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(piece->y, target_y); // 7 pixels in steps of 5: there after two
    EXPECT_EQ(piece->col, 2);
    EXPECT_EQ(piece->row, 20);
    EXPECT_FALSE(thinker.Step());
}

TEST_F(MosaicThinkerTest, TriangleCandidatesKeepTheRootColumnParity)
{
    current_kind = GameKind::Mosaic;
    current_grid = GridKind::Triangle;
    glass = std::make_unique<RTriangleGlass>();
    glass->SetSize(18, 18);
    glass->origin_x = 258;
    glass->origin_y = -140;
    glass->drawing_enabled = false;
    RTriangleMosaicThinker triangle;
    std::vector<int> parities;
    for (int rotation : {0, 1}) {
        auto piece = std::make_unique<RTriangleMosaicFigure>();
        BuildTriangleVariant(*piece, 2, 0);
        static_cast<RTriangleFigure&>(*piece).rotation = rotation;
        piece->SetColor(2);
        piece->SetGlass(glass.get());
        piece->PlaceAt(4, 4);
        piece->Layout();
        Attach(triangle, *piece);
        const int start_parity = triangle.RootParity();
        parities.push_back(start_parity);
        int candidates = 0;
        triangle.Begin();
        ASSERT_FALSE(triangle.no_candidate);
        do {
            EXPECT_EQ(piece->col & 1, start_parity);
            EXPECT_GE(piece->min_row, kHiddenRows);
            ++candidates;
        } while (triangle.Next());
        EXPECT_GT(candidates, 50) << "rotation " << rotation;
    }
    // The two orientations stand on columns of both parities.
    EXPECT_NE(parities[0], parities[1]);
}

} // namespace
