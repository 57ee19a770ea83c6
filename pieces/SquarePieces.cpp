// Square shapes as link paths (slot digits: 0 up, 1 right, 2 down, 3 left), in building order.
#include "pieces/SquarePieces.h"

#include <array>
#include <span>

#include "data/Random.h"
#include "pieces/PieceRecipe.h"
#include "pieces/RSquareFigure.h"
#include "pieces/RSquareMosaicFigure.h"

namespace {

struct SquareShape {
    uint32_t root_flags;
    std::array<const char*, 5> paths; // null ends the list
};

constexpr SquareShape kSize1[] = {{0, {}}};
constexpr SquareShape kSize2[] = {{0, {"0"}}};
constexpr SquareShape kSize3[] = {
    {0, {"0", "2"}}, // straight three
    {0, {"3", "0"}}, // corner
};
constexpr SquareShape kSize4[] = {
    {0, {"0", "2", "22"}},                         // I
    {RFigure::FixedOrientation, {"0", "1", "01"}}, // O
    {0, {"0", "1", "03"}},                         // Z
    {0, {"0", "3", "01"}},                         // S
    {0, {"0", "2", "01"}},                         // J
    {0, {"0", "2", "03"}},                         // L
    {0, {"0", "1", "3"}},                          // T
};
constexpr SquareShape kSize5[] = {
    {0, {"1", "2", "3", "32"}},                       // P
    {0, {"1", "2", "3", "12"}},                       // P mirrored
    {0, {"0", "2", "00", "22"}},                      // I
    {0, {"0", "2", "01", "22"}},                      // L
    {0, {"0", "2", "03", "22"}},                      // L mirrored
    {0, {"0", "1", "2", "3"}},                        // X
    {RFigure::Phantom, {"0", "3", "01", "30", "32"}}, // V, turning about its empty centre
    {0, {"0", "2", "01", "03"}},                      // T
    {0, {"2", "3", "22", "30"}},                      // N
    {0, {"1", "2", "10", "22"}},                      // N mirrored
    {0, {"0", "1", "2", "00"}},                       // Y
    {0, {"0", "2", "3", "00"}},                       // Y mirrored
    {0, {"0", "2", "01", "23"}},                      // Z
    {0, {"0", "2", "03", "21"}},                      // Z mirrored
    {RFigure::Phantom, {"0", "1", "3", "10", "30"}},  // U, turning about its empty centre
    {0, {"0", "1", "03", "12"}},                      // W
};

std::span<const SquareShape> ShapesOfSize(int size)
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

} // namespace

int SquareVariantCount(int size)
{
    return static_cast<int>(ShapesOfSize(size).size());
}

void BuildSquareVariant(RFigure& root, int size, int variant)
{
    const auto shapes = ShapesOfSize(size);
    if (variant < 0 || static_cast<size_t>(variant) >= shapes.size())
        return;
    const SquareShape& shape = shapes[static_cast<size_t>(variant)];
    root.flags |= shape.root_flags;
    for (const char* path : shape.paths)
        if (path)
            AddCellAt(root, path);
}

void BuildSquareShape(RFigure& root, int lo, int hi)
{
    const int size = DrawPieceSize(lo, hi);
    const int variants = SquareVariantCount(size);
    // Sizes with one shape take no second draw.
    const int variant = variants > 1 ? Rand() % variants : 0;
    BuildSquareVariant(root, size, variant);
}

void BuildSquareColumn(RFigure& root)
{
    RFigure* upper = AddCellAt(root, "0");
    RFigure* lower = AddCellAt(root, "2");
    root.LinkRing(upper, lower);
    root.flags |= RFigure::ColorCycle;
}

std::unique_ptr<RFigure> CreateSquarePiece(GameKind kind)
{
    std::unique_ptr<RFigure> root;
    if (IsPlacementKind(kind))
        root = std::make_unique<RSquareMosaicFigure>();
    else
        root = std::make_unique<RSquareFigure>();
    return AssemblePiece(kind, std::move(root), BuildSquareColumn, BuildSquareShape);
}
