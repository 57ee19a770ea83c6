// Full and offset lines, marking and collapse on the three line boards.
#include <gtest/gtest.h>

#include "Boards.h"
#include "rules/RHexagonGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleGlass.h"

namespace {

// Cells of a line whose row shifts by offset(c) in each column. The hexagon offset, for example,
// puts even columns on row 10 and odd columns on row 11.
std::vector<Cell> OffsetLine(int row, int width, int (*offset)(int))
{
    std::vector<Cell> cells;
    for (int c = 0; c < width; ++c)
        cells.push_back({row + offset(c), c});
    return cells;
}

std::vector<Cell> Row(int row, int width)
{
    std::vector<Cell> cells;
    for (int c = 0; c < width; ++c)
        cells.push_back({row, c});
    return cells;
}

} // namespace

TEST(LineBoardTest, SquareFullRowInHiddenRowsCounts)
{
    RSquareGlass glass;
    SizeBoard(glass, GridKind::Square);
    Fill(glass, Row(2, 10), 4);
    // A lone cell in row 3 keeps that row from being full. The full row 2, although hidden,
    // counts, and lines[2] is 1 for a straight line.
    Fill(glass, {{3, 0}}, 4);
    EXPECT_EQ(glass.FindLines(), 1);
    EXPECT_EQ(glass.lines[2], 1);
    EXPECT_EQ(glass.lines[3], 0);
}

TEST(LineBoardTest, SquareCollapsesLowestLineFirst)
{
    RSquareGlass glass;
    SizeBoard(glass, GridKind::Square);
    Fill(glass, Row(20, 10), 1);
    Fill(glass, Row(22, 10), 2);
    // One cell sits between the two lines, and another sits above them.
    Fill(glass, {{21, 4}, {19, 7}}, 3);
    ASSERT_EQ(glass.FindLines(), 2);
    glass.MarkLines();
    // 0x82 is colour 2 with the mark bit set; the unfilled cell at (21, 4) is left unmarked.
    EXPECT_EQ(glass.Cell(22, 5), 0x82);
    EXPECT_EQ(glass.Cell(21, 4), 3);

    EXPECT_FALSE(glass.CollapseStep()); // removes row 22; row 20 and its flag move to 21
    EXPECT_EQ(glass.lines[21], 1);
    EXPECT_EQ(glass.lines[22], 0);
    // The cell between the lines drops one row when row 22 goes.
    EXPECT_EQ(glass.Cell(22, 4), 3);
    EXPECT_EQ(glass.Cell(21, 0), 0x81);
    EXPECT_FALSE(glass.CollapseStep()); // removes that row
    // True means no line was left to remove.
    EXPECT_TRUE(glass.CollapseStep());
    // (19, 7) moved down once for each removed row, ending at 21.
    EXPECT_EQ(Occupied(glass), (std::vector<Cell>{{21, 7}, {22, 4}}));
    EXPECT_EQ(glass.Cell(21, 7), 3);
}

TEST(LineBoardTest, HexagonOffsetLineOfRows10And11)
{
    RHexagonGlass glass;
    SizeBoard(glass, GridKind::Hexagon);
    const std::vector<Cell> line = OffsetLine(10, 9, &RHexagonGlass::LineOffset);
    Fill(glass, line, 2);
    // These extra cells lie outside the line; the line itself fills (10, 0) and (11, 1).
    Fill(glass, {{9, 0}, {10, 1}}, 5); // above an even and an odd column
    ASSERT_EQ(glass.FindLines(), 1);
    // 2 in lines[r] marks an offset line that starts at row r, where a straight line gives 1.
    EXPECT_EQ(glass.lines[10], 2);
    for (int r = 0; r < glass.height; ++r)
        EXPECT_EQ(glass.lines[r], r == 10 ? 2 : 0) << "row " << r;

    glass.MarkLines();
    for (int r = 0; r < glass.height; ++r)
        for (int c = 0; c < glass.width; ++c)
            EXPECT_EQ((glass.Cell(r, c) & kCellMarked) != 0, r == 10 + c % 2) << r << "," << c;

    EXPECT_FALSE(glass.CollapseStep());
    // Each column loses one cell of the line, so each extra cell drops one row.
    EXPECT_EQ(Occupied(glass), (std::vector<Cell>{{10, 0}, {11, 1}}));
    EXPECT_TRUE(glass.CollapseStep());
}

TEST(LineBoardTest, HexagonFullRowBelowBlocksTheOffsetLine)
{
    RHexagonGlass glass;
    SizeBoard(glass, GridKind::Hexagon);
    Fill(glass, OffsetLine(10, 9, &RHexagonGlass::LineOffset), 2);
    Fill(glass, Row(11, 9), 3);
    // Row 11 is full and also holds the odd columns of the offset line. The straight row is the
    // one found, and the offset line is not.
    EXPECT_EQ(glass.FindLines(), 1);
    EXPECT_EQ(glass.lines[11], 1);
    EXPECT_EQ(glass.lines[10], 0);
}

TEST(LineBoardTest, BottomRowHasOnlyAStraightLine)
{
    RHexagonGlass glass;
    SizeBoard(glass, GridKind::Hexagon);
    Fill(glass, OffsetLine(18, 9, &RHexagonGlass::LineOffset), 2);
    // The offset line starting at row 18 is found. The bottom row 19 cannot start an offset line,
    // since it has no row below it.
    EXPECT_EQ(glass.FindLines(), 1);
    EXPECT_EQ(glass.lines[18], 2);
    EXPECT_EQ(glass.lines[19], 0);
}

TEST(LineBoardTest, TriangleOffsetColumns)
{
    std::vector<int> lowered;
    for (int c = 0; c < 18; ++c)
        if (RTriangleGlass::LineOffset(c) == 1)
            lowered.push_back(c);
    // The lowered columns are those with c mod 4 equal to 1 or 2.
    EXPECT_EQ(lowered, (std::vector<int>{1, 2, 5, 6, 9, 10, 13, 14, 17}));

    RTriangleGlass glass;
    SizeBoard(glass, GridKind::Triangle);
    Fill(glass, OffsetLine(8, 18, &RTriangleGlass::LineOffset), 6);
    Fill(glass, {{8, 1}, {7, 0}}, 1);
    ASSERT_EQ(glass.FindLines(), 1);
    EXPECT_EQ(glass.lines[8], 2);
    glass.MarkLines();
    // Column 17 is lowered, so its line cell (9, 17) holds colour 6 with bit 7 set.
    EXPECT_EQ(glass.Cell(9, 17), 0x86);
    EXPECT_EQ(glass.Cell(8, 1), 1);
    EXPECT_FALSE(glass.CollapseStep());
    // As on the hexagon grid, the extra cells drop one row each.
    EXPECT_EQ(Occupied(glass), (std::vector<Cell>{{8, 0}, {9, 1}}));
}

TEST(LineBoardTest, PlacementKindsNeverCollapse)
{
    for (GameKind kind : {GameKind::Mosaic, GameKind::ColorMosaic}) {
        SelectionGuard selection(kind);
        RSquareGlass glass;
        SizeBoard(glass, GridKind::Square);
        Fill(glass, Row(24, 10), 1);
        Fill(glass, {{23, 3}}, 2);
        ASSERT_EQ(glass.FindLines(), 1);
        glass.MarkLines();
        glass.RemoveMarked();
        EXPECT_TRUE(glass.CollapseStep());
        // For the placement kinds, the full row is found and removed, but nothing above it falls.
        EXPECT_EQ(Occupied(glass), (std::vector<Cell>{{23, 3}}));
    }
}
