// Colour groups, the settled test and gravity on the three colour boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Boards.h"
#include "rules/RHexagonColorGlass.h"
#include "rules/RSquareColorGlass.h"
#include "rules/RTriangleColorGlass.h"

namespace {

// Builds the colour board for the grid and sizes and resets it the same way the rules do, with no
// screen attached.
std::unique_ptr<RGlass> MakeColorBoard(GridKind grid)
{
    std::unique_ptr<RGlass> glass;
    switch (grid) {
    case GridKind::Square: glass = std::make_unique<RSquareColorGlass>(); break;
    case GridKind::Hexagon: glass = std::make_unique<RHexagonColorGlass>(); break;
    case GridKind::Triangle: glass = std::make_unique<RTriangleColorGlass>(); break;
    }
    SizeBoard(*glass, grid);
    return glass;
}

// One adjacency case: the cells are filled with colour 1, and expected is what FindLines must
// return.
struct GroupCase {
    const char* name;
    GridKind grid;
    std::vector<Cell> red;
    int expected;
};

} // namespace

// Adjacency is tested in color_mosaic, which has no settled test, so cells may float.
TEST(ColorBoardTest, GroupsFollowEachGridsNeighbours)
{
    SelectionGuard selection(GameKind::ColorMosaic);
    // Three touching cells of one colour count as a group, and separate groups add up, as the 6
    // shows. A square diagonal does not join cells. On the hexagon grid, an odd column touches the
    // row above at c±1, while an even column touches the row below. On the triangle grid, c mod 4
    // decides which diagonal neighbour a cell has. Groups in the hidden top rows give 0.
    const GroupCase cases[] = {
        {"square vertical three", GridKind::Square, {{10, 3}, {11, 3}, {12, 3}}, 3},
        {"square diagonal touch", GridKind::Square, {{10, 3}, {11, 3}, {12, 4}}, 0},
        {"square five", GridKind::Square, {{10, 3}, {11, 3}, {11, 4}, {11, 5}, {12, 5}}, 5},
        {"square two groups", GridKind::Square, {{10, 0}, {10, 1}, {10, 2}, {20, 7}, {21, 7}, {22, 7}}, 6},
        {"square hidden row", GridKind::Square, {{4, 3}, {5, 3}, {6, 3}}, 0},
        {"hexagon odd column touches above", GridKind::Hexagon, {{10, 3}, {9, 2}, {9, 4}}, 3},
        {"hexagon odd column not below", GridKind::Hexagon, {{10, 3}, {11, 2}, {11, 4}}, 0},
        {"hexagon even column touches below", GridKind::Hexagon, {{10, 4}, {11, 3}, {11, 5}}, 3},
        {"hexagon even column not above", GridKind::Hexagon, {{10, 4}, {9, 3}, {9, 5}}, 0},
        {"hexagon hidden row", GridKind::Hexagon, {{5, 3}, {4, 2}, {4, 4}}, 0},
        {"triangle row neighbours", GridKind::Triangle, {{10, 3}, {10, 4}, {10, 5}}, 3},
        {"triangle c mod 4 = 0 below right", GridKind::Triangle, {{10, 4}, {11, 5}, {11, 6}}, 3},
        {"triangle c mod 4 = 0 not above", GridKind::Triangle, {{10, 4}, {9, 5}, {9, 6}}, 0},
        {"triangle c mod 4 = 1 above left", GridKind::Triangle, {{10, 5}, {9, 4}, {9, 3}}, 3},
        {"triangle c mod 4 = 2 above right", GridKind::Triangle, {{10, 6}, {9, 7}, {9, 8}}, 3},
        {"triangle c mod 4 = 3 below left", GridKind::Triangle, {{10, 7}, {11, 6}, {11, 5}}, 3},
        {"triangle c mod 4 = 3 not above", GridKind::Triangle, {{10, 7}, {9, 8}, {9, 9}}, 0},
        {"triangle hidden row", GridKind::Triangle, {{5, 5}, {5, 6}, {4, 4}}, 0},
    };
    for (const GroupCase& test : cases) {
        // A fresh board for each case means no marks are left over from the case before.
        auto glass = MakeColorBoard(test.grid);
        Fill(*glass, test.red, 1);
        EXPECT_EQ(glass->FindLines(), test.expected) << test.name;
    }
}

TEST(ColorBoardTest, OnlyOneColourJoinsAGroup)
{
    SelectionGuard selection(GameKind::ColorMosaic);
    auto glass = MakeColorBoard(GridKind::Square);
    Fill(*glass, {{10, 3}, {11, 3}}, 1);
    Fill(*glass, {{12, 3}}, 2);
    // The third cell has colour 2, so only two cells of colour 1 touch, which is too few to count.
    EXPECT_EQ(glass->FindLines(), 0);
    // Marks are indexed row * width + col, so (10, 3) is entry 103.
    EXPECT_EQ(glass->marks[static_cast<size_t>(10 * glass->width + 3)], 1); // counted, not removed
}

TEST(ColorBoardTest, MarkedGroupVanishesAndTheRestFalls)
{
    // Columns has both the settled test and gravity, unlike ColorMosaic.
    SelectionGuard selection(GameKind::Columns);
    auto glass = MakeColorBoard(GridKind::Square);
    // Colour 1 forms an L of four cells, (22..24, 3) and (24, 4). Colour 2 sits on top of it at
    // (21, 3), and colour 3 at (23, 4).
    Fill(*glass, {{22, 3}, {23, 3}, {24, 3}}, 1);
    Fill(*glass, {{21, 3}}, 2);
    Fill(*glass, {{24, 4}}, 1);
    Fill(*glass, {{23, 4}}, 3);
    ASSERT_EQ(glass->FindLines(), 4);
    glass->MarkLines();
    EXPECT_EQ(glass->Cell(23, 4), 3);
    // 0x81 is colour 1 with bit 7 set, the vanishing mark; the colour-3 cell above it keeps its
    // plain value.
    EXPECT_EQ(glass->Cell(24, 4), 0x81);
    glass->RemoveMarked();
    EXPECT_EQ(Occupied(*glass), (std::vector<Cell>{{21, 3}, {23, 4}}));
    // Once the group is gone, the two remaining cells float, so FindLines reports -1 for an
    // unsettled board.
    EXPECT_EQ(glass->FindLines(), -1);
    int steps = 0;
    // CollapseStep returns true once nothing moved; the limit of 100 stops a loop that never
    // settles.
    while (!glass->CollapseStep() && steps < 100)
        ++steps;
    // (21, 3) needs three steps to reach row 24, and (23, 4) needs one, so the board settles after
    // 3 steps.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Occupied(*glass), (std::vector<Cell>{{24, 3}, {24, 4}}));
    EXPECT_EQ(glass->FindLines(), 0);
}

TEST(ColorBoardTest, UnsettledBoardReturnsMinusOneAndKeepsMarks)
{
    SelectionGuard selection(GameKind::Columns);
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        auto glass = MakeColorBoard(grid);
        Fill(*glass, {{10, 4}}, 5);
        // This mark is set by hand; -1 must be returned before any mark is cleared or written.
        glass->marks[static_cast<size_t>(12 * glass->width + 4)] = 3;
        const std::vector<uint8_t> marks = glass->marks;
        EXPECT_EQ(glass->FindLines(), -1);
        EXPECT_EQ(glass->marks, marks);
    }
}

// A single cell falls one row per step, then on the triangle grid slides into its lower neighbour.
TEST(ColorBoardTest, GravitySettlesALoneCell)
{
    SelectionGuard selection(GameKind::Columns);
    struct GravityCase {
        GridKind grid;
        Cell start;
        Cell end;
        int steps;
    };
    // On the square grid, row 10 falls to 24 in 14 steps; on the hexagon grid, it falls to 19 in
    // 9. On the triangle grid, column 1 falls 7 rows to the bottom row 17, then slides into column
    // 0, for 8 steps. Column 2 slides into column 3 the same way. Column 0 simply falls in 7
    // steps, and a cell already at (17, 0) takes none.
    const GravityCase cases[] = {
        {GridKind::Square, {10, 4}, {24, 4}, 14},  {GridKind::Hexagon, {10, 3}, {19, 3}, 9},
        {GridKind::Triangle, {10, 1}, {17, 0}, 8}, {GridKind::Triangle, {10, 2}, {17, 3}, 8},
        {GridKind::Triangle, {10, 0}, {17, 0}, 7}, {GridKind::Triangle, {17, 0}, {17, 0}, 0},
    };
    for (const GravityCase& test : cases) {
        auto glass = MakeColorBoard(test.grid);
        Fill(*glass, {test.start}, 4);
        int steps = 0;
        while (!glass->CollapseStep() && steps < 100)
            ++steps;
        EXPECT_EQ(steps, test.steps) << test.start.row << "," << test.start.col;
        EXPECT_EQ(Occupied(*glass), std::vector<Cell>{test.end}) << test.start.row << "," << test.start.col;
        EXPECT_EQ(glass->FindLines(), 0);
    }
}

TEST(ColorBoardTest, TriangleGravitySettlesAStack)
{
    SelectionGuard selection(GameKind::Columns);
    auto glass = MakeColorBoard(GridKind::Triangle);
    Fill(*glass, {{12, 4}}, 1);
    Fill(*glass, {{11, 4}}, 2);
    Fill(*glass, {{10, 4}}, 3);
    int steps = 0;
    while (!glass->CollapseStep() && steps < 100)
        ++steps;
    EXPECT_EQ(glass->FindLines(), 0);
    EXPECT_EQ(Occupied(*glass).size(), 3u);
    // The bottom cell of the stack, colour 1, lands at (17, 4); only the count is checked for the
    // other two.
    EXPECT_EQ(glass->Cell(17, 4), 1);
}

TEST(ColorBoardTest, ColorMosaicHasNoGravity)
{
    SelectionGuard selection(GameKind::ColorMosaic);
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        auto glass = MakeColorBoard(grid);
        Fill(*glass, {{10, 5}}, 2);
        // ColorMosaic reports done at once, and the cell stays floating, so FindLines gives 0
        // rather than -1.
        EXPECT_TRUE(glass->CollapseStep());
        EXPECT_EQ(glass->FindLines(), 0);
        EXPECT_EQ(Occupied(*glass), (std::vector<Cell>{{10, 5}}));
    }
}

TEST(ColorBoardTest, ResetClearsTheMarks)
{
    SelectionGuard selection(GameKind::ColorMosaic);
    auto glass = MakeColorBoard(GridKind::Hexagon);
    Fill(*glass, {{10, 3}, {11, 3}, {12, 3}}, 1);
    ASSERT_EQ(glass->FindLines(), 3);
    // Reset clears both the marks and the cells, so the later RemoveMarked finds nothing left.
    glass->Reset(nullptr);
    EXPECT_TRUE(std::all_of(glass->marks.begin(), glass->marks.end(), [](uint8_t m) { return m == 0; }));
    glass->RemoveMarked();
    EXPECT_TRUE(Occupied(*glass).empty());
}

// A restored game keeps bit 7 of the cells that were vanishing, but not the marks.
TEST(ColorBoardTest, RestoredMarkedCellsStillVanish)
{
    SelectionGuard selection(GameKind::Columns);
    auto glass = MakeColorBoard(GridKind::Triangle);
    Fill(*glass, {{17, 0}, {17, 1}, {17, 2}}, 0x84);
    // The plain colour-4 cell next to them stays, even though it touches the marked cells.
    Fill(*glass, {{17, 3}}, 4);
    glass->RemoveMarked();
    EXPECT_EQ(Occupied(*glass), (std::vector<Cell>{{17, 3}}));
}
