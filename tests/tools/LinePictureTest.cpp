// The help panel's line pictures: each shows a line the game itself would clear, and nothing else.
#include <gtest/gtest.h>

#include <memory>

#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"
#include "rules/RHexagonGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleGlass.h"
#include "tools/assets/LinePictures.h"

namespace {

// Any grid value other than Square or Hexagon falls to the default branch and yields a triangle
// board.
std::unique_ptr<RGlass> BoardOf(GridKind grid)
{
    switch (grid) {
    case GridKind::Square: return std::make_unique<RSquareGlass>();
    case GridKind::Hexagon: return std::make_unique<RHexagonGlass>();
    default: return std::make_unique<RTriangleGlass>();
    }
}

} // namespace

TEST(LinePictures, EachShowsOneFullLineThatTheBoardOfItsGridClears)
{
    ProcessValuesGuard guard;
    current_kind = GameKind::Tetris;
    // The boards' widths as the grid rules build them: a line runs across the whole board.
    constexpr int kBoardWidths[3] = {10, 9, 18};
    // The index g is used three ways: as a GridKind, as a position in kLinePictures and as a
    // position in kBoardWidths, so both tables must list their grids in GridKind order.
    for (int g = 0; g < kGridKindCount; ++g) {
        SCOPED_TRACE(testing::Message() << "grid " << g);
        const LinePicture& picture = kLinePictures[static_cast<size_t>(g)];
        // Cells are stored row by row in one flat sequence, so their count must be columns times
        // rows; checking it first keeps the indexing below in range.
        ASSERT_EQ(picture.cells.size(), static_cast<size_t>(picture.columns * picture.rows));
        EXPECT_EQ(picture.columns, kBoardWidths[g]);
        std::unique_ptr<RGlass> board = BoardOf(static_cast<GridKind>(g));
        // The board takes the picture's own size, so a full line covers exactly picture.columns
        // cells.
        board->SetSize(picture.columns, picture.rows);
        board->Reset(nullptr);
        for (int r = 0; r < picture.rows; ++r)
            for (int c = 0; c < picture.columns; ++c) {
                const char mark = picture.cells[static_cast<size_t>(r * picture.columns + c)];
                ASSERT_TRUE(mark == '.' || (mark >= '1' && mark <= '6')) << mark;
                // A digit mark becomes its colour by subtracting '0' (for example '3' gives 3),
                // and '.' leaves the cell empty.
                board->Cell(r, c) = mark == '.' ? 0 : static_cast<uint8_t>(mark - '0');
            }
        EXPECT_EQ(board->FindLines(), 1);
        // After the one line is found, marking must set kCellMarked on every cell of line_row and
        // on no other cell.
        board->MarkLines();
        for (int r = 0; r < picture.rows; ++r)
            for (int c = 0; c < picture.columns; ++c)
                EXPECT_EQ((board->Cell(r, c) & kCellMarked) != 0, r == picture.line_row)
                    << "row " << r << " column " << c << ": the outlined cells are exactly the cleared ones";
        EXPECT_FALSE(picture.legend.empty());
    }
}
