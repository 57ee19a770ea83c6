// The clockwise turn on every grid: each cell's centre goes round the turning point by one step
// clockwise (90 degrees on squares, 60 on hexagons and triangles), the counter-clockwise turn undoes
// it, and the wall correction works in both directions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PieceTestKit.h"
#include "data/Random.h"
#include "kit/ProcessValuesGuard.h"
#include "pieces/RSquareFigure.h"
#include "pieces/RTriangleFigure.h"

using namespace piece_test;

namespace {

struct Centre {
    double x;
    double y;
};

// The cell's centre in pixels. Square and hexagon cells have one shape, so their anchors stand in
// for the centres; a triangle's centre is the mean of its corners: the anchor and the two lattice
// corners its rotation names.
Centre CentreOf(const Grid& grid, const RFigure& cell)
{
    if (grid.kind != GridKind::Triangle)
        return {double(cell.x), double(cell.y)};
    static constexpr int kCorner[6][2] = {{0, -40}, {32, -20}, {32, 20}, {0, 40}, {-32, 20}, {-32, -20}};
    const int r = static_cast<const RTriangleFigure&>(cell).rotation;
    const auto& a = kCorner[r % 6];
    const auto& b = kCorner[(r + 1) % 6];
    return {cell.x + (a[0] + b[0]) / 3.0, cell.y + (a[1] + b[1]) / 3.0};
}

// One step of the grid's turn, clockwise on the screen (y grows downward). The hexagon and triangle
// lattices are a little squeezed against regular ones: the offset is stretched to the regular
// lattice, turned, and squeezed back.
Centre TurnedClockwise(const Grid& grid, Centre offset)
{
    const double root3 = std::numbers::sqrt3;
    double sx = 1.0;
    double sy = 1.0;
    double angle = std::numbers::pi / 3;
    switch (grid.kind) {
    case GridKind::Square: angle = std::numbers::pi / 2; break;
    case GridKind::Hexagon: sx = 36 * root3 / 2 / 30; break;  // columns 30 apart, rows 36 apart
    case GridKind::Triangle: sx = 40 * root3 / 2 / 32; break; // sides 40 high, 32 wide
    }
    const double u = offset.x * sx;
    const double v = offset.y * sy;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {(u * c - v * s) / sx, (u * s + v * c) / sy};
}

std::vector<Centre> Offsets(const Grid& grid, const RFigure& root)
{
    const Centre turning_point{double(root.x), double(root.y)};
    std::vector<Centre> offsets;
    VisitCells(root, [&](const RFigure& cell) {
        if (cell.flags & RFigure::Phantom)
            return;
        const Centre c = CentreOf(grid, cell);
        offsets.push_back({c.x - turning_point.x, c.y - turning_point.y});
    });
    return offsets;
}

// Every expected centre has its own actual centre within a pixel or two (the lattices are whole
// pixels).
::testing::AssertionResult SameCentres(std::vector<Centre> expected, std::vector<Centre> actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << expected.size() << " cells expected, " << actual.size() << " found";
    for (const Centre& e : expected) {
        auto near = std::find_if(actual.begin(), actual.end(),
                                 [&](const Centre& a) { return std::hypot(a.x - e.x, a.y - e.y) < 2.5; });
        if (near == actual.end())
            return ::testing::AssertionFailure() << "no cell near (" << e.x << ", " << e.y << ")";
        actual.erase(near);
    }
    return ::testing::AssertionSuccess();
}

// Every shape a falling game draws on the grid: the tetris and pentix factories over many seeds.
std::vector<std::unique_ptr<RFigure>> SomePieces(const Grid& grid)
{
    std::vector<std::unique_ptr<RFigure>> pieces;
    for (GameKind kind : {GameKind::Tetris, GameKind::Pentix}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            pieces.push_back(grid.create(kind));
        }
    }
    return pieces;
}

class ClockwiseTurn : public ::testing::TestWithParam<const Grid*> {
protected:
    void SetUp() override { current_grid = GetParam()->kind; }

    // The piece anchored in the middle of an empty glass, far from the walls.
    void Place(RFigure& piece)
    {
        piece.SetGlass(glass.get());
        piece.PlaceAt(GetParam()->entry_i, 10);
        piece.Layout();
    }

    ProcessValuesGuard values;
    std::unique_ptr<RGlass> glass = MakeGlass(*GetParam());
};

} // namespace

TEST_P(ClockwiseTurn, EveryCellGoesOneStepClockwiseRoundTheTurningPoint)
{
    const Grid& grid = *GetParam();
    int turned = 0;
    for (auto& piece : SomePieces(grid)) {
        Place(*piece);
        const auto before = Offsets(grid, *piece);
        const int x = piece->x;
        const int y = piece->y;
        if (!piece->RotateRight()) {
            EXPECT_TRUE(piece->flags & RFigure::FixedOrientation);
            continue;
        }
        ++turned;
        piece->Layout();
        // Nothing stands in the way here, so no correction moves the piece.
        EXPECT_EQ(std::pair(piece->x, piece->y), std::pair(x, y));
        std::vector<Centre> expected;
        for (const Centre& c : before)
            expected.push_back(TurnedClockwise(grid, c));
        EXPECT_TRUE(SameCentres(expected, Offsets(grid, *piece))) << piece->CountCells() << " cells";
    }
    EXPECT_GT(turned, 40);
}

TEST_P(ClockwiseTurn, CounterClockwiseAfterClockwiseGivesTheOriginalBack)
{
    const Grid& grid = *GetParam();
    for (auto& piece : SomePieces(grid)) {
        Place(*piece);
        const auto before = Sorted(CellsOf(*piece, true));
        if (!piece->RotateRight())
            continue;
        ASSERT_TRUE(piece->RotateLeft());
        piece->Layout();
        EXPECT_EQ(Sorted(CellsOf(*piece, true)), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, ClockwiseTurn, ::testing::ValuesIn(kAllGrids),
                         [](const auto& info) { return std::string(info.param->name); });

// A few shapes written out cell by cell, as a player would see them turn.
TEST(ClockwiseTurnTable, SquareShapesAfterOneClockwiseTurn)
{
    struct Case {
        int size;
        int variant;
        std::vector<Cell> before; // (dx, dy) from the root
        std::vector<Cell> after;
    };
    const std::vector<Case> table = {
        // The T: its stem (up) goes right.
        {4, 6, {{0, 0}, {0, -1}, {1, 0}, {-1, 0}}, {{0, 0}, {1, 0}, {0, 1}, {0, -1}}},
        // The bar: upright becomes lying.
        {4, 0, {{0, 0}, {0, -1}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {-1, 0}, {-2, 0}}},
        // The J-like piece: the foot top right goes to bottom right.
        {4, 4, {{0, 0}, {0, -1}, {0, 1}, {1, -1}}, {{0, 0}, {1, 0}, {-1, 0}, {1, 1}}},
    };
    auto glass = MakeGlass(kSquareGrid);
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.size << "/" << c.variant);
        std::unique_ptr<RFigure> piece = std::make_unique<RSquareFigure>();
        BuildSquareVariant(*piece, c.size, c.variant);
        piece->SetGlass(glass.get());
        piece->PlaceAt(5, 10);
        piece->Layout();
        auto offsets = [&] {
            std::vector<Cell> cells;
            for (auto [col, row] : CellsOf(*piece))
                cells.emplace_back(col - 5, row - 10);
            return Sorted(cells);
        };
        ASSERT_EQ(offsets(), Sorted(c.before));
        ASSERT_TRUE(piece->RotateRight());
        piece->Layout();
        EXPECT_EQ(offsets(), Sorted(c.after));
    }
}

TEST(ClockwiseTurnTable, BarAgainstTheRightWallMovesLeftToTurn)
{
    auto glass = MakeGlass(kSquareGrid);
    auto bar = std::make_unique<RSquareFigure>();
    BuildSquareVariant(*bar, 4, 0); // upright in column 9: rows 9..12
    bar->SetGlass(glass.get());
    bar->PlaceAt(9, 10);
    bar->Layout();
    ASSERT_TRUE(bar->RotateRight());
    bar->Layout();
    // Lying from the root it would cover columns 7..10: one column left.
    EXPECT_EQ(Sorted(CellsOf(*bar)), Sorted({{6, 10}, {7, 10}, {8, 10}, {9, 10}}));

    // Walled in on both sides it stays upright where it was.
    auto boxed = std::make_unique<RSquareFigure>();
    BuildSquareVariant(*boxed, 4, 0);
    boxed->SetGlass(glass.get());
    boxed->PlaceAt(4, 10);
    boxed->Layout();
    for (int col : {3, 5, 6})
        glass->Cell(10, col) = 5;
    EXPECT_FALSE(boxed->RotateRight());
    boxed->Layout();
    EXPECT_EQ(Sorted(CellsOf(*boxed)), Sorted({{4, 9}, {4, 10}, {4, 11}, {4, 12}}));
}
