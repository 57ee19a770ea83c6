// Seeded random pieces of every kind, moved and turned at random on random boards: falling pieces
// never overlap a filled cell after a successful move or turn, placement pieces never leave the
// visible well, and Imprint writes exactly the cells Collisions saw as free.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "PieceTestKit.h"
#include "data/Random.h"
#include "kit/ProcessValuesGuard.h"

using namespace piece_test;

namespace {

constexpr GameKind kAllKinds[] = {GameKind::Tetris,  GameKind::Pentix, GameKind::Columns,
                                  GameKind::Pictris, GameKind::Mosaic, GameKind::ColorMosaic};
constexpr int kPiecesPerKind = 200;
constexpr int kActionsPerPiece = 60;

// Fills the lower part of the board at random, leaving the entry area empty.
void RandomBoard(RGlass& glass, std::mt19937& noise)
{
    // The board object is reused for every piece, so clearing it first keeps earlier imprints from
    // piling up; rows 0 to 8 then stay empty, which the fit check right after placing a new piece
    // relies on.
    std::fill(glass.area.begin(), glass.area.end(), 0);
    // From row 9 down each cell is filled with odds 35 in 100, with a colour from 1 to 6.
    for (int row = 9; row < glass.height; ++row)
        for (int col = 0; col < glass.width; ++col)
            if (noise() % 100 < 35)
                glass.Cell(row, col) = static_cast<uint8_t>(1 + noise() % 6);
}

// No visible cell of the piece is off the glass or on a filled cell.
::testing::AssertionResult NoOverlap(const RFigure& piece, const RGlass& glass)
{
    // Only visible cells are listed, and Inside is tested before Cell so the board is never read
    // off its edges.
    for (auto [col, row] : CellsOf(piece)) {
        if (!glass.Inside(row, col))
            return ::testing::AssertionFailure() << "off the glass at " << col << "," << row;
        if (glass.Cell(row, col) != 0)
            return ::testing::AssertionFailure() << "on a filled cell " << col << "," << row;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult InsideWell(const RFigure& piece, const RGlass& glass)
{
    // Row 5 is the highest row a placement piece may occupy; min_row and max_row come from Layout,
    // so the piece must be laid out before this check.
    if (piece.min_row < 5 || piece.max_row >= glass.height || piece.min_col < 0 || piece.max_col >= glass.width)
        return ::testing::AssertionFailure() << "rows " << piece.min_row << ".." << piece.max_row << " cols "
                                             << piece.min_col << ".." << piece.max_col;
    return ::testing::AssertionSuccess();
}

// Imprint changes exactly the piece's visible cells, each from empty to the cell's colour.
::testing::AssertionResult ImprintsExactlyItsCells(RFigure& piece, RGlass& glass)
{
    // A full copy taken before Imprint, so each index can be compared before and after.
    const std::vector<uint8_t> before = glass.area;
    std::set<Cell> cells;
    std::map<Cell, int> colours;
    // Phantom cells are skipped as in CellsOf; if two cells share a position the set keeps one
    // entry and the map keeps the colour of the last one visited.
    VisitCells(piece, [&](const RFigure& cell) {
        if (cell.flags & RFigure::Phantom)
            return;
        cells.emplace(cell.col, cell.row);
        colours[{cell.col, cell.row}] = cell.color;
    });
    piece.Imprint();
    for (int row = 0; row < glass.height; ++row) {
        for (int col = 0; col < glass.width; ++col) {
            // Row-major index, as the board is read here: on a width of 10, col 3 and row 2 give
            // 23.
            const size_t i = static_cast<size_t>(row * glass.width + col);
            const bool ours = cells.count({col, row}) != 0;
            if (ours && before[i] != 0)
                return ::testing::AssertionFailure() << "cell was filled " << col << "," << row;
            if (ours && glass.area[i] != colours[{col, row}])
                return ::testing::AssertionFailure() << "wrong colour at " << col << "," << row;
            if (!ours && glass.area[i] != before[i])
                return ::testing::AssertionFailure() << "foreign cell written " << col << "," << row;
        }
    }
    return ::testing::AssertionSuccess();
}

// For each piece: a random board, seeded factory, random difficulty and pictris colour, placement
// at the entry point, then 60 random actions; a refused action must leave the piece unchanged and
// an accepted one must keep the grid's rule, and at the end falling pieces drop to rest before
// Imprint is checked.
void RunGrid(const Grid& grid)
{
    ProcessValuesGuard values;
    auto glass = MakeGlass(grid);
    // The seed depends only on the grid kind, so each grid replays the same run every time; for
    // example kind value 1 gives 7920.
    std::mt19937 noise(static_cast<uint32_t>(grid.kind) * 7919u + 1u);
    for (GameKind kind : kAllKinds) {
        const bool placement = IsPlacementKind(kind);
        for (int n = 0; n < kPiecesPerKind; ++n) {
            SCOPED_TRACE(testing::Message() << grid.name << " kind " << static_cast<int>(kind) << " piece " << n);
            RandomBoard(*glass, noise);
            // The factory's randomness is seeded from the same stream, so one seed reproduces the
            // whole run.
            SeedRandom(noise());
            current_difficulty = static_cast<Difficulty>(noise() % 3);
            pictris_color = 1 + static_cast<int>(noise() % 6);
            auto piece = grid.create(kind);
            piece->SetGlass(glass.get());
            // Placement pieces get 0 to 5 link turns before they are placed, so every orientation
            // is reached without a turn being checked against the board.
            if (placement)
                for (int turns = static_cast<int>(noise() % 6); turns > 0; --turns)
                    piece->TurnLinksLeft();
            piece->PlaceAt(grid.entry_i, grid.entry_j);
            piece->Layout();
            ASSERT_TRUE(piece->Fits());
            if (placement) {
                // The entry point may lie in the hidden rows; placement pieces move over filled
                // cells, so they are pushed down without asking CanMoveDown.
                while (piece->min_row < 5) {
                    piece->MoveDown();
                    piece->Layout();
                }
                ASSERT_TRUE(InsideWell(*piece, *glass));
            }
            for (int a = 0; a < kActionsPerPiece; ++a) {
                // Phantom cells are included so a refused action that shifted only a phantom
                // centre is still caught.
                const auto before = CellsOf(*piece, true);
                bool moved = false;
                // Placement pieces draw 0 to 3 and never turn (3 becomes a move up); falling
                // pieces draw 0 to 4, with 3 and 4 the two turns.
                switch (noise() % (placement ? 4 : 5)) {
                case 0:
                    if ((moved = piece->CanMoveDown()))
                        piece->MoveDown();
                    break;
                case 1:
                    if ((moved = piece->CanMoveLeft()))
                        piece->MoveLeft();
                    break;
                case 2:
                    if ((moved = piece->CanMoveRight()))
                        piece->MoveRight();
                    break;
                case 3:
                    // The comma expression runs MoveUp only after CanMoveUp has answered true, and
                    // then yields true.
                    moved = placement ? (piece->CanMoveUp() && (piece->MoveUp(), true)) : piece->RotateLeft();
                    break;
                case 4: moved = piece->RotateRight(); break;
                }
                // Layout runs after refused actions too, so col and row are fresh before the
                // comparison.
                piece->Layout();
                if (!moved) {
                    ASSERT_EQ(CellsOf(*piece, true), before) << "a refused action changed the piece";
                    continue;
                }
                if (placement)
                    ASSERT_TRUE(InsideWell(*piece, *glass));
                else
                    ASSERT_TRUE(NoOverlap(*piece, *glass));
            }
            if (!placement) {
                // Each step of the drop to rest is checked, not only the final position.
                while (piece->CanMoveDown()) {
                    piece->MoveDown();
                    piece->Layout();
                    ASSERT_TRUE(NoOverlap(*piece, *glass));
                }
            }
            if (piece->Fits()) {
                ASSERT_TRUE(ImprintsExactlyItsCells(*piece, *glass));
            } else {
                // Placement pieces may rest on filled cells, and a phantom centre may too.
                EXPECT_TRUE(placement || (piece->flags & RFigure::Phantom));
            }
        }
    }
}

} // namespace

// One test per grid, so a failure names its grid; the trace inside RunGrid adds the kind and the
// piece number.
TEST(PieceProperty, SquarePiecesNeverOverlapAndImprintExactly)
{
    RunGrid(kSquareGrid);
}
TEST(PieceProperty, HexagonPiecesNeverOverlapAndImprintExactly)
{
    RunGrid(kHexagonGrid);
}
TEST(PieceProperty, TrianglePiecesNeverOverlapAndImprintExactly)
{
    RunGrid(kTriangleGrid);
}
