// Triangle pieces: lattice and glass cells, link renumbering, entry cells of every shape, moves
// past the opposite-pointing triangle, and the column's ring.
#include <gtest/gtest.h>

#include "PieceTestKit.h"
#include "data/OConfig.h"
#include "data/Random.h"
#include "pieces/RTriangleFigure.h"
#include "ui/OEngine.h"

using namespace piece_test;

namespace {

// Each test gets a fresh triangle glass.
class TrianglePiece : public ::testing::Test {
protected:
    std::unique_ptr<RGlass> glass = MakeGlass(kTriangleGrid);

    // A built shape after SetGlass, anchored at the entry point (4, 4) and laid out.
    std::unique_ptr<RFigure> AtEntry(int size, int variant)
    {
        auto root = std::make_unique<RTriangleFigure>();
        BuildTriangleVariant(*root, size, variant);
        return Enter(std::move(root));
    }
    // Shared by AtEntry and the factory tests: colour 2, glass before anchor, then Layout to
    // compute the glass cells.
    std::unique_ptr<RFigure> Enter(std::unique_ptr<RFigure> root)
    {
        root->SetColor(2);
        root->SetGlass(glass.get());
        root->PlaceAt(4, 4);
        root->Layout();
        return root;
    }
    // Unlike PlaceAt, which takes a lattice point, PlaceAtCell takes a glass cell and finds the
    // anchor; the rotation is set before the placement.
    std::unique_ptr<RTriangleFigure> Single(int rotation, int col, int row)
    {
        auto cell = std::make_unique<RTriangleFigure>();
        cell->rotation = rotation;
        cell->color = 1;
        cell->SetGlass(glass.get());
        cell->PlaceAtCell(col, row);
        cell->Layout();
        return cell;
    }
};

struct EntryCase {
    int size;
    int variant;
    std::vector<Cell> cells; // root first, then links in slot order, depth first
};

} // namespace

TEST_F(TrianglePiece, EveryShapeEntersOnTheCellsOfItsTable)
{
    // Cells stay in order, root first, so the comparison also checks link numbering and not just
    // coverage; the counts 4 and 6 match the rows for sizes 4 and 5.
    const std::vector<EntryCase> table = {
        {1, 0, {{8, 1}}},
        {2, 0, {{8, 1}, {9, 2}}},
        {3, 0, {{9, 2}, {8, 2}, {8, 1}}},
        {4, 0, {{8, 1}, {9, 2}, {8, 2}, {7, 1}}},
        {4, 1, {{8, 1}, {9, 1}, {9, 2}, {8, 2}}},
        {4, 2, {{9, 2}, {8, 2}, {9, 3}, {8, 1}}},
        {4, 3, {{8, 1}, {9, 2}, {8, 2}, {10, 2}}},
        {5, 0, {{8, 1}, {9, 2}, {8, 2}, {7, 1}, {6, 2}}},
        {5, 1, {{9, 2}, {8, 2}, {9, 3}, {8, 1}, {9, 1}}},
        {5, 2, {{9, 2}, {10, 2}, {8, 2}, {7, 2}, {8, 1}}},
        {5, 3, {{6, 2}, {5, 2}, {7, 1}, {7, 2}, {8, 2}}},
        {5, 4, {{9, 2}, {8, 2}, {9, 3}, {8, 1}, {7, 1}}},
        {5, 5, {{6, 2}, {7, 1}, {8, 1}, {7, 2}, {6, 3}}},
    };
    EXPECT_EQ(TriangleVariantCount(4), 4);
    EXPECT_EQ(TriangleVariantCount(5), 6);
    for (const EntryCase& entry : table) {
        auto piece = AtEntry(entry.size, entry.variant);
        EXPECT_EQ(CellsOf(*piece), entry.cells) << entry.size << "/" << entry.variant;
        EXPECT_TRUE(piece->Fits());
        // Six turns give back the same piece.
        for (int i = 0; i < 6; ++i)
            piece->TurnLinksLeft();
        piece->Layout();
        EXPECT_EQ(CellsOf(*piece), entry.cells) << entry.size << "/" << entry.variant;
    }
}

TEST_F(TrianglePiece, ColumnVariantsAreVerticalStrips)
{
    // The first draw's parity picks the strip: odd gives the one rooted at (8, 1), even the one
    // rooted at (9, 2).
    for (auto [first_draw, cells] : {std::pair{1, std::vector<Cell>{{8, 1}, {9, 1}, {9, 2}}},
                                     std::pair{0, std::vector<Cell>{{9, 2}, {8, 2}, {8, 1}}}}) {
        // Find a seed whose first draw has the wanted parity.
        uint32_t seed = 0;
        // Tries seeds 1, 2, ... until the first draw has the wanted parity, then reseeds so the
        // factory makes that same draw.
        do {
            SeedRandom(++seed);
        } while (Rand() % 2 != first_draw);
        SeedRandom(seed);
        auto column = Enter(CreateTrianglePiece(GameKind::Columns));
        EXPECT_EQ(Sorted(CellsOf(*column)), Sorted(cells));
        EXPECT_EQ(CellsOf(*column)[0], cells[0]);
        // The ring runs root -> upper -> lower: upper is the cell with the smaller row in the
        // strip's other column (or the same column's higher one).
        RFigure* upper = column->next_in_ring;
        ASSERT_NE(upper, nullptr);
        RFigure* lower = upper->next_in_ring;
        ASSERT_NE(lower, nullptr);
        EXPECT_EQ(lower->next_in_ring, column.get());
        // The pairs compare row before column.
        EXPECT_LT(std::pair(upper->row, upper->col), std::pair(lower->row, lower->col));
    }
}

TEST_F(TrianglePiece, TurningChangesOnlyTheRootRotation)
{
    // The single cell enters right-pointing at (8, 1); a left turn takes its rotation from 0 to 5,
    // which at the same anchor is the triangle at (7, 1).
    auto cell = AtEntry(1, 0);
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(8, 1));
    cell->TurnLinksLeft();
    cell->Layout();
    EXPECT_EQ(static_cast<RTriangleFigure&>(*cell).rotation, 5);
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(7, 1));
}

TEST_F(TrianglePiece, PlaceAtCellFindsTheAnchor)
{
    auto cell = Single(1, 9, 2);
    // The expected pixels put the anchor at lattice point (4, 4), stepping 32 across and 20 down
    // from (258, -140): the entry anchor, whose left-pointing triangle is the second cell of the
    // size 2 entry.
    EXPECT_EQ(cell->x, 258 + 32 * 4);
    EXPECT_EQ(cell->y, -140 + 20 * 4);
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(9, 2));
}

TEST_F(TrianglePiece, CellsOffTheLatticeHaveNoGlassCell)
{
    auto cell = std::make_unique<RTriangleFigure>();
    cell->SetGlass(glass.get());
    cell->PlaceAt(4, 0); // rotation 0 at lattice row 0: the triangle lies above the glass
    cell->Layout();
    // (-1, -1) marks a triangle with no glass cell; such a cell neither fits nor moves down.
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(-1, -1));
    EXPECT_FALSE(cell->Fits());
    EXPECT_FALSE(cell->CanMoveDown());
    EXPECT_EQ(cell->Collisions(*cell), 2); // level with itself, rotation below 3: right
    cell->rotation = 5;
    cell->PlaceAt(0, 2); // g - 1 < 0
    cell->Layout();
    EXPECT_EQ(cell->Collisions(*cell), 1);
}

TEST_F(TrianglePiece, SidewaysAndDownMovesRespectWallsAndPassedCells)
{
    // A right-pointing triangle in column 0 cannot go left, one in column 2 can; a left-pointing
    // one in column 17 cannot go right, one in column 15 can.
    EXPECT_FALSE(Single(0, 0, 6)->CanMoveLeft());
    EXPECT_TRUE(Single(0, 2, 6)->CanMoveLeft());
    EXPECT_FALSE(Single(1, 17, 6)->CanMoveRight());
    EXPECT_TRUE(Single(1, 15, 6)->CanMoveRight());

    // A right-pointing triangle in column 8 (m = 0) falls past (9, a + 1).
    auto cell = Single(0, 8, 6);
    EXPECT_TRUE(cell->CanMoveDown());
    // Row 7, column 9 is the cell the falling triangle passes; it is cleared again before the
    // move.
    glass->Cell(7, 9) = 3;
    EXPECT_FALSE(cell->CanMoveDown());
    glass->Cell(7, 9) = 0;
    cell->MoveDown();
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(8, 7));
    // Sideways moves go two columns at a time and may change the row: left from (8, 7) ends at (6,
    // 8), right from there at (8, 8).
    cell->MoveLeft();
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(6, 8));
    cell->MoveRight();
    cell->Layout();
    EXPECT_EQ(std::pair(cell->col, cell->row), std::pair(8, 8));
    auto bottom = Single(1, 9, 17);
    EXPECT_FALSE(bottom->CanMoveDown());
}

TEST_F(TrianglePiece, LeftPointingSpritesUseTheSecondHalfOfTheSet)
{
    OEngine screen(nullptr, 0, 0, 800, 600);
    glass->screen = &screen;
    // With 20 frames, the right-pointing cell in colour 2 uses frame 2 and the left-pointing one
    // the same frames 10 further on.
    auto cell_template = CellTemplate(20);
    auto pair = AtEntry(2, 0); // (8, 1) right-pointing, (9, 2) left-pointing
    pair->CreateSprites(cell_template.get());
    pair->Layout();
    RFigure* left_pointing = pair->Links()[1].get();
    ASSERT_NE(left_pointing, nullptr);
    EXPECT_EQ(pair->sprite->animation, 2);
    EXPECT_EQ(pair->shadow->animation, 7);
    EXPECT_EQ(left_pointing->sprite->animation, 12);
    EXPECT_EQ(left_pointing->shadow->animation, 17);
    // Rotation 0 draws from the box corner 40 pixels above the anchor.
    EXPECT_EQ(pair->sprite->x, pair->x - 2);
    EXPECT_EQ(pair->sprite->y, pair->y - 40 - 2);
    EXPECT_FALSE(pair->sprite->visible); // row 1 is hidden
    pair->RemoveSprites();
    EXPECT_TRUE(screen.clips.empty());
}

TEST_F(TrianglePiece, ColumnsSaveAndLoadKeepTheRing)
{
    // Each seed gives one of the two strips; colours 1, 2, 3 around the ring make a wrongly
    // rebuilt ring show up in the colours.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SeedRandom(seed);
        auto column = Enter(CreateTrianglePiece(GameKind::Columns));
        column->color = 1;
        column->next_in_ring->color = 2;
        column->next_in_ring->next_in_ring->color = 3;
        OConfig saved;
        ASSERT_TRUE(column->Save(saved, "game.current_figure"));
        auto loaded = CreateTrianglePiece(GameKind::Columns);
        // The glass is set before Load, as Enter does before placing.
        loaded->SetGlass(glass.get());
        ASSERT_TRUE(loaded->Load(saved, "game.current_figure"));
        loaded->Layout();
        EXPECT_EQ(CellsOf(*loaded), CellsOf(*column));
        // The next turn cycles all three colours, along the same ring.
        ASSERT_TRUE(column->RotateLeft());
        ASSERT_TRUE(loaded->RotateLeft());
        ASSERT_NE(loaded->next_in_ring, nullptr);
        const RFigure* a = column.get();
        const RFigure* b = loaded.get();
        // Walks both rings three steps in step, comparing each pair's position and colour; after
        // the turn the loaded root holds its successor's colour 2.
        for (int i = 0; i < 3; ++i, a = a->next_in_ring, b = b->next_in_ring) {
            EXPECT_EQ(std::pair(b->col, b->row), std::pair(a->col, a->row));
            EXPECT_EQ(b->color, a->color);
        }
        EXPECT_EQ(loaded->color, 2);
    }
}
