// Triangle shapes as link paths (slot digits 0..2) and root rotations, as the builder writes them
// before SetGlass renumbers the links.
#include "pieces/TrianglePieces.h"

#include <array>
#include <span>

#include "data/Random.h"
#include "pieces/PieceRecipe.h"
#include "pieces/RTriangleFigure.h"
#include "pieces/RTriangleMosaicFigure.h"

namespace {

// The root rotation is written onto the root before any cell is added; each non-null path is then
// passed to AddCellAt in order, and the null entries that pad shorter lists are skipped.
struct TriangleShape {
    int root_rotation;
    std::array<const char*, 4> paths; // null ends the list
};

// Size 1 is the bare root; size 2 adds one cell in slot 1, and size 3 turns the root to rotation 1
// before adding cells in slots 0 and 2.
constexpr TriangleShape kSize1[] = {{0, {}}};
constexpr TriangleShape kSize2[] = {{0, {"1"}}};
constexpr TriangleShape kSize3[] = {{1, {"0", "2"}}};
constexpr TriangleShape kSize4[] = {
    {0, {"1", "12", "2"}},
    {0, {"0", "1", "12"}},
    {1, {"0", "2", "21"}},
    {0, {"1", "11", "12"}},
};
constexpr TriangleShape kSize5[] = {
    {0, {"1", "12", "2", "22"}}, {1, {"0", "00", "2", "21"}}, {1, {"0", "1", "2", "22"}},
    {4, {"0", "1", "11", "2"}},  {1, {"0", "02", "2", "21"}}, {4, {"0", "01", "1", "12"}},
};

// Sizes outside 1..5 give an empty span, so their variant count is 0 and BuildTriangleVariant
// leaves the root untouched.
std::span<const TriangleShape> ShapesOfSize(int size)
{
    switch (size) {
    case 1: return kSize1;
    case 2: return kSize2;
    case 3: return kSize3;
    case 4: return kSize4;
    case 5: return kSize5;
    default: return {};
    }
}

// Null when the root is not a triangle figure; both builders then return without changing it.
RTriangleFigure* AsTriangle(RFigure& cell)
{
    return dynamic_cast<RTriangleFigure*>(&cell);
}

} // namespace

int TriangleVariantCount(int size)
{
    return static_cast<int>(ShapesOfSize(size).size());
}

void BuildTriangleVariant(RFigure& root, int size, int variant)
{
    RTriangleFigure* triangle = AsTriangle(root);
    const auto shapes = ShapesOfSize(size);
    if (!triangle || variant < 0 || static_cast<size_t>(variant) >= shapes.size())
        return;
    const TriangleShape& shape = shapes[static_cast<size_t>(variant)];
    // The rotation is assigned, not combined, so a table entry replaces whatever rotation the root
    // had.
    triangle->rotation = shape.root_rotation;
    for (const char* path : shape.paths)
        if (path)
            AddCellAt(root, path);
}

void BuildTriangleShape(RFigure& root, int lo, int hi)
{
    const int size = DrawPieceSize(lo, hi);
    const int variants = TriangleVariantCount(size);
    // Sizes with one shape take no second draw.
    const int variant = variants > 1 ? Rand() % variants : 0;
    // A size outside 1..5 has zero variants, so variant 0 is passed and nothing is built.
    BuildTriangleVariant(root, size, variant);
}

void BuildTriangleColumn(RFigure& root)
{
    RTriangleFigure* triangle = AsTriangle(root);
    if (!triangle)
        return;
    // One draw picks between the two column layouts below.
    const bool odd = Rand() % 2 != 0;
    RFigure* upper = nullptr;
    RFigure* lower = nullptr;
    if (odd) {
        // Rotation 0 keeps this numbering through SetGlass: slot 0 upper, slot 1 lower.
        triangle->rotation = 0;
        upper = AddCellAt(root, "0");
        lower = AddCellAt(root, "1");
    } else {
        // Rotation 1: SetGlass moves slot 0 to 2 (upper) and slot 2 to 1 (lower).
        triangle->rotation = 1;
        upper = AddCellAt(root, "0");
        lower = AddCellAt(root, "2");
    }
    // The ring runs root, upper, lower, matching the order the two cells were made.
    root.LinkRing(upper, lower);
    root.flags |= RFigure::ColorCycle;
}

std::unique_ptr<RFigure> CreateTrianglePiece(GameKind kind)
{
    std::unique_ptr<RFigure> root;
    // Placement kinds get the mosaic root, whose sideways moves step two glass columns at a time.
    if (IsPlacementKind(kind))
        root = std::make_unique<RTriangleMosaicFigure>();
    else
        root = std::make_unique<RTriangleFigure>();
    return AssemblePiece(kind, std::move(root), BuildTriangleColumn, BuildTriangleShape);
}
