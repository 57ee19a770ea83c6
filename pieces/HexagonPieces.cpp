// Hexagon shapes: link paths as slot digits (0 up, 1 up-right, 2 down-right, 3 down, 4 down-left,
// 5 up-left), in building order.
#include "pieces/HexagonPieces.h"

#include <array>

#include "data/Random.h"
#include "pieces/PieceRecipe.h"
#include "pieces/RHexagonFigure.h"
#include "pieces/RHexagonMosaicFigure.h"

namespace {

constexpr std::array<std::array<const char*, 3>, 10> kFourCellShapes = {{
    {"0", "3", "33"}, // straight column of four
    {"1", "3", "34"},
    {"3", "5", "32"},
    {"0", "1", "3"},
    {"0", "3", "5"},
    {"0", "1", "5"},
    {"1", "3", "5"}, // three arms
    {"1", "3", "5"}, // the same again: three arms come twice as often
    {"0", "3", "01"},
    {"0", "3", "05"},
}};

} // namespace

RFigure* GrowCell(RFigure& cell)
{
    auto links = cell.Links();
    bool any_free = false;
    for (const auto& link : links)
        any_free = any_free || !link;
    if (!any_free || links.empty())
        return nullptr;
    for (;;) {
        const size_t k = static_cast<size_t>(Rand()) % links.size();
        if (!links[k]) {
            links[k] = cell.NewCell();
            return links[k].get();
        }
    }
}

void BuildHexagonVariant(RFigure& root, int variant)
{
    if (variant < 0 || static_cast<size_t>(variant) >= kFourCellShapes.size())
        return;
    for (const char* path : kFourCellShapes[static_cast<size_t>(variant)])
        AddCellAt(root, path);
}

void BuildHexagonShape(RFigure& root, int lo, int hi)
{
    switch (DrawPieceSize(lo, hi)) {
    case 2: AddCellAt(root, "3"); break;
    case 3:
        GrowCell(root);
        GrowCell(root);
        break;
    case 4: BuildHexagonVariant(root, Rand() % static_cast<int>(kFourCellShapes.size())); break;
    case 5:
        // Two chains of two; a chain may turn back onto the root or meet the other, and then
        // cells coincide.
        for (int chain = 0; chain < 2; ++chain)
            if (RFigure* first = GrowCell(root))
                GrowCell(*first);
        break;
    default: break;
    }
}

void BuildHexagonColumn(RFigure& root)
{
    RFigure* upper = AddCellAt(root, "0");
    RFigure* lower = AddCellAt(root, "3");
    root.LinkRing(upper, lower);
    root.flags |= RFigure::ColorCycle;
}

std::unique_ptr<RFigure> CreateHexagonPiece(GameKind kind)
{
    std::unique_ptr<RFigure> root;
    if (IsPlacementKind(kind))
        root = std::make_unique<RHexagonMosaicFigure>();
    else
        root = std::make_unique<RHexagonFigure>();
    return AssemblePiece(kind, std::move(root), BuildHexagonColumn, BuildHexagonShape);
}
