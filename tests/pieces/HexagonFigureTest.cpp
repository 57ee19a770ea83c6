// Hexagon pieces: lattice formulas, zig-zag moves, growth shapes with coinciding cells, colours.
#include <gtest/gtest.h>

#include <set>

#include "PieceTestKit.h"
#include "data/Random.h"
#include "pieces/RHexagonFigure.h"

using namespace piece_test;

namespace {

class HexagonPiece : public ::testing::Test {
protected:
    std::unique_ptr<RGlass> glass = MakeGlass(kHexagonGrid);

    std::unique_ptr<RFigure> Single(int col, int row)
    {
        auto cell = std::make_unique<RHexagonFigure>();
        cell->color = 2;
        cell->SetGlass(glass.get());
        cell->PlaceAt(col, row);
        cell->Layout();
        return cell;
    }
};

} // namespace

TEST_F(HexagonPiece, OddColumnsStandHalfACellHigher)
{
    auto cell = Single(4, 2);
    EXPECT_EQ(cell->x, 260 + 120);
    EXPECT_EQ(cell->y, -139 + 72);
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(4, 2));
    cell->PlaceAt(5, 2);
    cell->Layout();
    EXPECT_EQ(cell->x, 260 + 150);
    EXPECT_EQ(cell->y, -139 + 54);
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(5, 2));
    EXPECT_EQ(cell->right - cell->left, 40);
    EXPECT_EQ(cell->bottom - cell->top, 36);
}

TEST_F(HexagonPiece, SidewaysMovesGoToTheLowerNeighbour)
{
    auto cell = Single(5, 7);
    cell->MoveLeft(); // odd to even: same row
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(4, 7));
    cell->MoveLeft(); // even to odd: one row down
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(3, 8));
    cell->MoveRight(); // odd to even: same row
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(4, 8));

    // The lower left-hand neighbour decides; a target row above the glass counts as free.
    auto high = Single(1, -1); // odd column, row -1: its lower left neighbour is (0, -1)
    EXPECT_TRUE(high->CanMoveLeft());
    auto low = Single(2, 18);
    glass->Cell(19, 1) = 4;
    EXPECT_FALSE(low->CanMoveLeft());
    EXPECT_TRUE(low->CanMoveRight());
    auto floor = Single(2, 19); // even column in the last row: its lower neighbour is off the glass
    EXPECT_FALSE(floor->CanMoveRight());
    EXPECT_FALSE(floor->CanMoveDown());
    EXPECT_FALSE(Single(0, 5)->CanMoveLeft());
    EXPECT_FALSE(Single(8, 5)->CanMoveRight());
}

TEST_F(HexagonPiece, SixTurnsGiveTheSameLinks)
{
    for (int variant = 0; variant < 10; ++variant) {
        auto piece = std::make_unique<RHexagonFigure>();
        BuildHexagonVariant(*piece, variant);
        piece->SetGlass(glass.get());
        piece->PlaceAt(4, 10);
        piece->Layout();
        const auto before = Sorted(CellsOf(*piece));
        piece->TurnLinksLeft();
        piece->Layout();
        EXPECT_NE(Sorted(CellsOf(*piece)), before) << variant;
        for (int i = 0; i < 5; ++i)
            piece->TurnLinksLeft();
        piece->Layout();
        EXPECT_EQ(Sorted(CellsOf(*piece)), before) << variant;
        piece->TurnLinksRight();
        piece->TurnLinksLeft();
        piece->Layout();
        EXPECT_EQ(Sorted(CellsOf(*piece)), before) << variant;
    }
}

TEST_F(HexagonPiece, FourCellTableInHalfRows)
{
    // Offsets in columns and half rows from the root, root excluded.
    const std::vector<std::vector<Cell>> table = {
        {{0, -2}, {0, 2}, {0, 4}},   {{1, -1}, {0, 2}, {-1, 3}},  {{0, 2}, {-1, -1}, {1, 3}},
        {{0, -2}, {1, -1}, {0, 2}},  {{0, -2}, {0, 2}, {-1, -1}}, {{0, -2}, {1, -1}, {-1, -1}},
        {{1, -1}, {0, 2}, {-1, -1}}, {{1, -1}, {0, 2}, {-1, -1}}, {{0, -2}, {0, 2}, {1, -3}},
        {{0, -2}, {0, 2}, {-1, -3}},
    };
    for (int variant = 0; variant < 10; ++variant) {
        auto piece = std::make_unique<RHexagonFigure>();
        BuildHexagonVariant(*piece, variant);
        std::vector<Cell> offsets;
        // Walk the links by their directions, in half rows.
        static constexpr int kDc[6] = {0, 1, 1, 0, -1, -1};
        static constexpr int kDh[6] = {-2, -1, 1, 2, 1, -1};
        std::function<void(const RFigure&, int, int)> walk = [&](const RFigure& cell, int c, int h) {
            auto links = cell.Links();
            for (size_t k = 0; k < links.size(); ++k) {
                if (!links[k])
                    continue;
                offsets.emplace_back(c + kDc[k], h + kDh[k]);
                walk(*links[k], c + kDc[k], h + kDh[k]);
            }
        };
        walk(*piece, 0, 0);
        EXPECT_EQ(Sorted(offsets), Sorted(table[static_cast<size_t>(variant)])) << variant;
    }
}

TEST_F(HexagonPiece, ColumnsNeverRepeatsItsMiddleColour)
{
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        SeedRandom(seed);
        auto column = CreateHexagonPiece(GameKind::Columns);
        ASSERT_EQ(column->CountCells(), 3);
        const int middle = column->color;
        EXPECT_NE(column->Links()[RHexagonFigure::Up]->color, middle) << seed;
        EXPECT_NE(column->Links()[RHexagonFigure::Down]->color, middle) << seed;
        ASSERT_TRUE(column->RotateLeft());
        EXPECT_EQ(column->Links()[RHexagonFigure::Down]->color, middle);
    }
}

TEST_F(HexagonPiece, FiveCellPiecesMayHaveCoincidingCells)
{
    // Over many seeds the distinct-cell counts come near 103/180, 66/180 and 11/180; every
    // coinciding piece imprints and collides as its distinct cells.
    int by_distinct[6] = {};
    const int pieces = 3000;
    for (uint32_t seed = 0; seed < pieces; ++seed) {
        SeedRandom(seed);
        auto piece = std::make_unique<RHexagonFigure>();
        BuildHexagonShape(*piece, 5, 5);
        piece->SetColor(6);
        piece->SetGlass(glass.get());
        piece->PlaceAt(4, 10);
        piece->Layout();
        ASSERT_EQ(piece->CountCells(), 5);
        const auto cells = CellsOf(*piece);
        const std::set<Cell> distinct(cells.begin(), cells.end());
        ASSERT_GE(distinct.size(), 3u);
        ++by_distinct[distinct.size()];
        ASSERT_TRUE(piece->Fits());
        piece->Imprint();
        int written = 0;
        for (uint8_t b : glass->area)
            written += b != 0;
        EXPECT_EQ(written, static_cast<int>(distinct.size()));
        // Standing on its own cells it collides everywhere it would be.
        EXPECT_FALSE(piece->Fits());
        std::fill(glass->area.begin(), glass->area.end(), 0);
    }
    EXPECT_NEAR(by_distinct[5] / double(pieces), 103.0 / 180, 0.03);
    EXPECT_NEAR(by_distinct[4] / double(pieces), 66.0 / 180, 0.03);
    EXPECT_NEAR(by_distinct[3] / double(pieces), 11.0 / 180, 0.02);
}

TEST_F(HexagonPiece, TetrisShowsThreeArmsOneTimeInFive)
{
    int three_arms = 0;
    const int pieces = 3000;
    for (uint32_t seed = 0; seed < pieces; ++seed) {
        SeedRandom(seed);
        auto piece = CreateHexagonPiece(GameKind::Tetris);
        auto links = piece->Links();
        three_arms += links[1] && links[3] && links[5] && piece->CountCells() == 4;
        // One colour for the whole piece.
        VisitCells(*piece, [&](const RFigure& cell) { EXPECT_EQ(cell.color, piece->color); });
    }
    EXPECT_NEAR(three_arms / double(pieces), 0.2, 0.03);
}

TEST_F(HexagonPiece, TurnCorrectionGoesHalfARowDown)
{
    // A vertical column of four against the left wall turns into a slanting row and is pushed right.
    auto piece = std::make_unique<RHexagonFigure>();
    BuildHexagonVariant(*piece, 0);
    piece->SetColor(1);
    piece->SetGlass(glass.get());
    piece->PlaceAt(0, 10);
    piece->Layout();
    const int y = piece->y;
    ASSERT_TRUE(piece->RotateLeft());
    piece->Layout();
    EXPECT_TRUE(piece->Fits());
    EXPECT_GT(piece->col, 0);
    EXPECT_GT(piece->y, y);
}
