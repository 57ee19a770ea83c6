// Size ranges, colouring and path-built cells shared by the three grids' factories.
#include "pieces/PieceRecipe.h"

#include "data/Random.h"
#include "pieces/RFigure.h"

// Each kind has a fixed range, except pictris and the two mosaics, whose lower bound rises with
// difficulty. A difficulty outside the enumeration falls out of the inner switch through the
// break.
PieceSizeRange SizeRangeFor(GameKind kind, Difficulty difficulty)
{
    switch (kind) {
    case GameKind::Tetris: return {4, 4};
    case GameKind::Pentix: return {2, 5};
    case GameKind::Columns: return {3, 3};
    case GameKind::Pictris:
        switch (difficulty) {
        case Difficulty::Novice: return {1, 4};
        case Difficulty::Expert: return {2, 4};
        case Difficulty::Master: return {3, 4};
        }
        break;
    case GameKind::Mosaic:
    case GameKind::ColorMosaic:
        switch (difficulty) {
        case Difficulty::Novice: return {1, 4};
        case Difficulty::Expert: return {3, 4};
        case Difficulty::Master: return {4, 4};
        }
        break;
    }
    // A difficulty outside the enumeration: the easiest range.
    return {1, 4};
}

// Exactly one Rand() draw is taken on every call, whatever the range, so later draws stay in step.
// When hi is below lo, the span is not positive and lo is returned. Example: lo 2, hi 5 gives span
// 4, and a draw of 7 yields 2 + 7 % 4 = 5.
int DrawPieceSize(int lo, int hi)
{
    const int span = hi - lo + 1;
    const int r = Rand();
    return span > 0 ? lo + r % span : lo;
}

void ColorNewPiece(RFigure& root, GameKind kind)
{
    // Each branch uses the RFigure colour calls: RandomizeColors draws one colour per cell, and
    // SetColor spreads one colour over the whole tree.
    switch (kind) {
    case GameKind::Columns:
    case GameKind::ColorMosaic: root.RandomizeColors(); return;
    case GameKind::Pictris: root.SetColor(pictris_color); return;
    case GameKind::Tetris:
    case GameKind::Pentix:
    case GameKind::Mosaic: break;
    }
    // Draws a colour for every cell so the number of draws matches the multicolour kinds, then
    // paints the whole tree in the root's colour.
    root.RandomizeColors();
    root.SetColor(root.color);
}

// Walks the path one digit at a time and descends through existing links. Example "01": digit 0 is
// not last, so it moves to the cell in slot 0; digit 1 is last, so that slot must be empty and is
// filled. An empty path returns null.
RFigure* AddCellAt(RFigure& root, std::string_view path)
{
    RFigure* cell = &root;
    for (size_t i = 0; i < path.size(); ++i) {
        // A character below '0' wraps to a huge size_t, and any digit past the cell's slot count
        // also fails the check below, so bad characters give null.
        const size_t slot = static_cast<size_t>(path[i] - '0');
        auto links = cell->Links();
        if (slot >= links.size())
            return nullptr;
        if (i + 1 < path.size()) {
            cell = links[slot].get();
            if (!cell)
                return nullptr;
        } else {
            if (links[slot])
                return nullptr;
            // The span from Links() views the cell's own slots, so this assignment stores the new
            // cell in the tree. A null from NewCell is returned as null.
            links[slot] = cell->NewCell();
            return links[slot].get();
        }
    }
    return nullptr;
}

std::unique_ptr<RFigure> AssemblePiece(GameKind kind, std::unique_ptr<RFigure> root,
                                       void (*build_column)(RFigure& root),
                                       void (*build_shape)(RFigure& root, int lo, int hi))
{
    if (kind == GameKind::Columns) {
        build_column(*root);
    } else {
        const PieceSizeRange range = SizeRangeFor(kind, current_difficulty);
        build_shape(*root, range.lo, range.hi);
    }
    ColorNewPiece(*root, kind);
    return root;
}
