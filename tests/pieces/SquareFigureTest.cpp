// Square pieces: the shape tables, turning with correction, phantom centres, moves and colours.
#include <gtest/gtest.h>

#include "PieceTestKit.h"
#include "data/Random.h"
#include "kit/ProcessValuesGuard.h"
#include "pieces/RSquareFigure.h"
#include "ui/OEngine.h"

using namespace piece_test;

namespace {

// One row of the expected square tables; root_flags must equal the built root's flags exactly, and
// a Phantom row lists only the real cells, so such a piece counts size plus one cells.
struct ShapeCase {
    int size;
    int variant;
    uint32_t root_flags;
    std::vector<Cell> offsets; // (dx, dy) from the root, the phantom root left out
};

// The square tables as written, cell for cell.
const std::vector<ShapeCase> kSquareShapes = {
    {1, 0, 0, {{0, 0}}},
    {2, 0, 0, {{0, 0}, {0, -1}}},
    {3, 0, 0, {{0, 0}, {0, -1}, {0, 1}}},
    {3, 1, 0, {{0, 0}, {-1, 0}, {0, -1}}},
    {4, 0, 0, {{0, 0}, {0, -1}, {0, 1}, {0, 2}}},
    {4, 1, RFigure::FixedOrientation, {{0, 0}, {0, -1}, {1, 0}, {1, -1}}},
    {4, 2, 0, {{0, 0}, {0, -1}, {1, 0}, {-1, -1}}},
    {4, 3, 0, {{0, 0}, {0, -1}, {-1, 0}, {1, -1}}},
    {4, 4, 0, {{0, 0}, {0, -1}, {0, 1}, {1, -1}}},
    {4, 5, 0, {{0, 0}, {0, -1}, {0, 1}, {-1, -1}}},
    {4, 6, 0, {{0, 0}, {0, -1}, {1, 0}, {-1, 0}}},
    {5, 0, 0, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {-1, 1}}},
    {5, 1, 0, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {1, 1}}},
    {5, 2, 0, {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {0, 2}}},
    {5, 3, 0, {{0, 0}, {0, -1}, {0, 1}, {1, -1}, {0, 2}}},
    {5, 4, 0, {{0, 0}, {0, -1}, {0, 1}, {-1, -1}, {0, 2}}},
    {5, 5, 0, {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
    {5, 6, RFigure::Phantom, {{0, -1}, {-1, 0}, {1, -1}, {-1, -1}, {-1, 1}}},
    {5, 7, 0, {{0, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}}},
    {5, 8, 0, {{0, 0}, {0, 1}, {-1, 0}, {0, 2}, {-1, -1}}},
    {5, 9, 0, {{0, 0}, {1, 0}, {0, 1}, {1, -1}, {0, 2}}},
    {5, 10, 0, {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {0, -2}}},
    {5, 11, 0, {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {0, -2}}},
    {5, 12, 0, {{0, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, 1}}},
    {5, 13, 0, {{0, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}}},
    {5, 14, RFigure::Phantom, {{0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}}},
    {5, 15, 0, {{0, 0}, {0, -1}, {1, 0}, {-1, -1}, {1, 1}}},
};

// Cells relative to (col0, row0).
std::vector<Cell> Offsets(const RFigure& root, int col0, int row0)
{
    // Subtracts the anchor and sorts, so the comparison does not depend on the order in which
    // CellsOf walks the links; the tables expect a phantom root to add no entry here.
    std::vector<Cell> cells;
    for (auto [c, r] : CellsOf(root))
        cells.emplace_back(c - col0, r - row0);
    return Sorted(cells);
}

class SquarePiece : public ::testing::Test {
protected:
    // Each test gets a fresh glass, so cells filled in one test never block another.
    std::unique_ptr<RGlass> glass = MakeGlass(kSquareGrid);

    // Runs shape, colour 3, glass, anchor, then Layout, which fills in each cell's col and row;
    // the default anchor (5, 10) is the one the Offsets calls below subtract.
    std::unique_ptr<RFigure> Build(int size, int variant, int col = 5, int row = 10)
    {
        auto root = std::make_unique<RSquareFigure>();
        BuildSquareVariant(*root, size, variant);
        root->SetColor(3);
        root->SetGlass(glass.get());
        root->PlaceAt(col, row);
        root->Layout();
        return root;
    }
    // Cell takes the row first; colour 5 differs from the pieces' colour 3, so an imprinted cell
    // can be told from a filled one.
    void Fill(int col, int row) { glass->Cell(row, col) = 5; }
};

} // namespace

TEST_F(SquarePiece, EveryShapeCoversTheCellsOfItsTable)
{
    // 2 + 7 + 16 variants plus one each for sizes 1 and 2 give the table's 27 rows.
    EXPECT_EQ(SquareVariantCount(3), 2);
    EXPECT_EQ(SquareVariantCount(4), 7);
    EXPECT_EQ(SquareVariantCount(5), 16);
    for (const ShapeCase& shape : kSquareShapes) {
        SCOPED_TRACE(testing::Message() << "size " << shape.size << " variant " << shape.variant);
        auto root = Build(shape.size, shape.variant);
        EXPECT_EQ(Offsets(*root, 5, 10), Sorted(shape.offsets));
        EXPECT_EQ(root->flags, shape.root_flags);
        // For example the V (5, 6) has five real cells and a phantom root, so CountCells gives 6.
        EXPECT_EQ(root->CountCells(), shape.size + ((shape.root_flags & RFigure::Phantom) ? 1 : 0));
        // At (5, 10) the table offsets span dx -1..1 and dy -2..2, so the cells stay within
        // columns 4..6 and rows 8..12.
        EXPECT_TRUE(root->Fits());
    }
}

TEST_F(SquarePiece, TurningLinksTurnsTheShape)
{
    auto t = Build(4, 6);
    // A left turn maps each link offset (dx, dy) to (dy, -dx): (1, 0) becomes (0, -1), (0, -1)
    // becomes (-1, 0) and (-1, 0) becomes (0, 1).
    t->TurnLinksLeft();
    t->Layout();
    // The cell that was right of the root is now above it.
    EXPECT_EQ(Offsets(*t, 5, 10), Sorted({{0, 0}, {-1, 0}, {0, 1}, {0, -1}}));
    // A right turn undoes the left one and gives back the table's T.
    t->TurnLinksRight();
    t->Layout();
    EXPECT_EQ(Offsets(*t, 5, 10), Sorted({{0, 0}, {0, -1}, {1, 0}, {-1, 0}}));

    // Four link turns close the circle for every shape; TurnLinksLeft turns even the fixed 2x2
    // here, while the next test shows RotateLeft and RotateRight refusing it.
    for (const ShapeCase& shape : kSquareShapes) {
        auto piece = Build(shape.size, shape.variant);
        const auto before = Offsets(*piece, 5, 10);
        for (int i = 0; i < 4; ++i)
            piece->TurnLinksLeft();
        piece->Layout();
        EXPECT_EQ(Offsets(*piece, 5, 10), before) << shape.size << "/" << shape.variant;
    }
}

TEST_F(SquarePiece, TwoByTwoNeverTurns)
{
    auto o = Build(4, 1);
    const auto before = Offsets(*o, 5, 10);
    // The 2x2 carries FixedOrientation and both rotations report false; the Up and Right links
    // checked after show it kept its links.
    EXPECT_FALSE(o->RotateLeft());
    EXPECT_FALSE(o->RotateRight());
    o->Layout();
    EXPECT_EQ(Offsets(*o, 5, 10), before);
    EXPECT_NE(o->Links()[RSquareFigure::Up], nullptr);
    EXPECT_NE(o->Links()[RSquareFigure::Right], nullptr);
}

TEST_F(SquarePiece, BarAgainstTheWallTurnsByMovingAway)
{
    // Turning at column 0 puts one cell past the wall, so the turn succeeds only by moving the
    // root one column right, where the bar covers columns 0..3 of row 10.
    auto bar = Build(4, 0, 0, 10); // vertical, cells in rows 9..12 of column 0
    ASSERT_TRUE(bar->RotateLeft());
    bar->Layout();
    // Horizontal cells at -2..1 from the root would stick out left: one column right.
    EXPECT_EQ(bar->col, 1);
    EXPECT_EQ(Sorted(CellsOf(*bar)), Sorted({{0, 10}, {1, 10}, {2, 10}, {3, 10}}));

    auto boxed = Build(4, 0, 4, 10);
    Fill(2, 10); // the horizontal bar would cover columns 2..5 or 3..6
    Fill(6, 10);
    Fill(5, 10);
    // A refused turn must leave x and the vertical cells unchanged.
    const int x = boxed->x;
    EXPECT_FALSE(boxed->RotateLeft());
    EXPECT_EQ(boxed->x, x);
    boxed->Layout();
    EXPECT_EQ(Sorted(CellsOf(*boxed)), Sorted({{4, 9}, {4, 10}, {4, 11}, {4, 12}}));
}

TEST_F(SquarePiece, PhantomCentreOnAFilledCellBlocksTurningAndFitting)
{
    // After one move down the root sits on the filled (5, 11), while the real cells land at (5,
    // 10), (4, 11), (6, 10), (4, 10) and (4, 12), all empty.
    auto v = Build(5, 6, 5, 10); // V: phantom root at (5, 10), corner at (4, 9)
    Fill(5, 11);
    ASSERT_TRUE(v->CanMoveDown()); // the phantom's own move is not tested
    v->MoveDown();
    v->Layout();
    EXPECT_EQ(v->row, 11);
    EXPECT_EQ(v->Collisions(*v), 3); // only the phantom, level with the root, is blocked
    // Fits and both rotations look at the phantom, unlike CanMoveDown, so the piece can fall onto
    // a cell where it then cannot be turned.
    EXPECT_FALSE(v->Fits());
    EXPECT_FALSE(v->RotateLeft());
    EXPECT_FALSE(v->RotateRight());
    // Imprint skips the phantom: the filled cell keeps its colour.
    v->Imprint();
    EXPECT_EQ(glass->Cell(11, 5), 5);
    // (4, 10) is the corner at offset (-1, -1) from the new root and shows colour 3 from Build.
    EXPECT_EQ(glass->Cell(10, 4), 3);
}

TEST_F(SquarePiece, CellsOffTheGlassAreBlocked)
{
    // The cases bound the glass at columns 0..9 and rows 0..24; one step past any edge fails.
    auto one = Build(1, 0, 0, 0);
    for (auto [col, row, fits] :
         {std::tuple{0, 0, true}, {0, -1, false}, {9, 24, true}, {10, 5, false}, {-1, 5, false}, {0, 25, false}}) {
        one->PlaceAt(col, row);
        one->Layout();
        EXPECT_EQ(one->Fits(), fits) << col << "," << row;
    }
}

TEST_F(SquarePiece, MoveTestsStopAtWallsFloorAndFilledCells)
{
    // One move down takes the lowest cell to row 24, the last row, so the J cannot fall further.
    auto j = Build(4, 4, 0, 22); // cells (0,21) (0,22) (0,23) (1,21)
    EXPECT_FALSE(j->CanMoveLeft());
    EXPECT_TRUE(j->CanMoveRight());
    ASSERT_TRUE(j->CanMoveDown());
    j->MoveDown();
    j->Layout();
    EXPECT_EQ(j->max_row, 24);
    EXPECT_FALSE(j->CanMoveDown());
    // After the move the top arm is at (1, 22), so a right move would land on (2, 22); moving back
    // up lifts it to row 21, clear of that cell.
    Fill(2, 22);
    EXPECT_FALSE(j->CanMoveRight());
    j->MoveUp();
    j->Layout();
    EXPECT_TRUE(j->CanMoveRight());
    EXPECT_FALSE(j->CanMoveUp());
}

TEST_F(SquarePiece, ColumnsCyclesColoursAndNotCells)
{
    auto column = std::make_unique<RSquareFigure>();
    BuildSquareColumn(*column);
    column->color = 1;
    column->Links()[RSquareFigure::Up]->color = 2;
    column->Links()[RSquareFigure::Down]->color = 3;
    auto colours = [&] {
        return std::tuple{column->color, column->Links()[RSquareFigure::Up]->color,
                          column->Links()[RSquareFigure::Down]->color};
    };
    // Only colours move: after a left turn the root shows 2, Up 3 and Down 1; a right turn undoes
    // it, and three left turns close the cycle.
    ASSERT_TRUE(column->RotateLeft());
    EXPECT_EQ(colours(), std::tuple(2, 3, 1)); // each takes its successor's colour
    ASSERT_TRUE(column->RotateRight());
    EXPECT_EQ(colours(), std::tuple(1, 2, 3));
    for (int i = 0; i < 3; ++i)
        column->RotateLeft();
    EXPECT_EQ(colours(), std::tuple(1, 2, 3));
}

TEST_F(SquarePiece, FactoryDrawsSizeThenShapeThenColours)
{
    // Kept alive for the whole test, which assigns current_difficulty and pictris_color below.
    ProcessValuesGuard values;
    // Reseeding replays the same draws, so the first three values are the factory's size, shape
    // and colour draws in that order; Tetris size is fixed, so the first is unused.
    for (uint32_t seed = 1; seed < 60; ++seed) {
        SeedRandom(seed);
        const int size_draw = Rand();
        const int shape_draw = Rand();
        const int colour_draw = Rand();
        (void)size_draw;
        SeedRandom(seed);
        auto tetris = CreateSquarePiece(GameKind::Tetris);
        // The shape is variant shape_draw % 7 and every cell takes 1 + colour_draw % 6; a colour
        // draw of 10, for example, gives colour 5.
        auto expected = Build(4, shape_draw % 7);
        tetris->SetGlass(glass.get());
        tetris->PlaceAt(5, 10);
        tetris->Layout();
        EXPECT_EQ(Offsets(*tetris, 5, 10), Offsets(*expected, 5, 10)) << seed;
        VisitCells(*tetris, [&](const RFigure& cell) { EXPECT_EQ(cell.color, 1 + colour_draw % 6); });
    }
    // At Master difficulty Pictris makes at least three cells, all in pictris_color; Columns makes
    // three cells flagged ColorCycle.
    current_difficulty = Difficulty::Master;
    pictris_color = 4;
    auto pictris = CreateSquarePiece(GameKind::Pictris);
    EXPECT_GE(pictris->CountCells(), 3);
    VisitCells(*pictris, [](const RFigure& cell) { EXPECT_EQ(cell.color, 4); });
    auto columns = CreateSquarePiece(GameKind::Columns);
    EXPECT_EQ(columns->CountCells(), 3);
    EXPECT_TRUE(columns->flags & RFigure::ColorCycle);
}

TEST_F(SquarePiece, SpritesFollowTheCellsAndHideAboveTheWell)
{
    // Each real cell gets a sprite and a shadow, one clip each: the T's four cells give 8, the
    // ghost's four sprites without shadows bring 12, and the V's five real cells bring 22.
    OEngine screen(nullptr, 0, 0, 800, 600);
    glass->screen = &screen;
    auto cell_template = CellTemplate();
    // The root starts in row 4, hidden above the well; after one move down row 5 shows, while the
    // Up link still in row 4 stays hidden.
    auto t = Build(4, 6, 5, 4); // root in row 4, stem up in row 3
    t->SetGlass(glass.get());
    t->CreateSprites(cell_template.get());
    t->Layout();
    EXPECT_EQ(screen.clips.size(), 8u);
    ASSERT_NE(t->sprite, nullptr);
    EXPECT_FALSE(t->sprite->visible);
    EXPECT_EQ(t->sprite->x, t->x - 2);
    EXPECT_EQ(t->sprite->y, t->y - 2);
    EXPECT_EQ(t->sprite->animation, 3);
    EXPECT_EQ(t->sprite->z, 2.0);
    EXPECT_EQ(t->shadow->x, t->x + 5);
    EXPECT_EQ(t->shadow->animation, 7);
    EXPECT_EQ(t->shadow->z, 2.5);
    t->MoveDown();
    t->Layout();
    EXPECT_TRUE(t->sprite->visible);
    EXPECT_FALSE(t->Links()[RSquareFigure::Up]->sprite->visible);

    // Small: half distances, other depths.
    t->SetFlags(RFigure::Small);
    t->CreateSprites(cell_template.get());
    t->Layout();
    EXPECT_EQ(screen.clips.size(), 8u);
    EXPECT_EQ(t->Links()[RSquareFigure::Right]->x, t->x + 14);
    EXPECT_EQ(t->sprite->x, t->x - 1);
    EXPECT_EQ(t->shadow->x, t->x + 2);
    EXPECT_EQ(t->sprite->z, -10.0);
    EXPECT_EQ(t->shadow->z, -9.5);
    t->SetFlags(-9);
    EXPECT_EQ(t->flags & RFigure::Small, 0u);

    // The ghost: translucent, no shadow, at the anchor itself.
    auto ghost = t->Clone();
    EXPECT_EQ(ghost->sprite, nullptr);
    ghost->SetColor(8);
    ghost->CreateSprites(t->sprite);
    ghost->Layout();
    EXPECT_EQ(ghost->shadow, nullptr);
    EXPECT_EQ(ghost->sprite->x, ghost->x);
    EXPECT_EQ(screen.clips.size(), 12u);

    // Phantom cells get nothing.
    auto v = Build(5, 6);
    v->SetGlass(glass.get());
    v->CreateSprites(cell_template.get());
    EXPECT_EQ(v->sprite, nullptr);
    EXPECT_EQ(screen.clips.size(), 22u);

    // Removing the sprites of all three pieces takes all 22 clips off the screen.
    v->RemoveSprites();
    ghost->RemoveSprites();
    t->RemoveSprites();
    EXPECT_TRUE(screen.clips.empty());
    // Without a usable template nothing is made (the screen would refuse an empty clip).
    OClip empty;
    t->CreateSprites(&empty);
    EXPECT_EQ(t->sprite, nullptr);
}
