// The triangle shape tables, the triangle column and the triangle piece factory.
#pragma once

#include <memory>

#include "pieces/RFigure.h"
#include "rules/Catalogue.h"

// Number of variants of each size in the triangle tables (sizes 1 to 3 have one).
int TriangleVariantCount(int size);

// Draws a size in lo..hi and, for sizes 4 and 5, a variant, and builds it onto the bare triangle
// root (root rotation and links as the builder writes them, before SetGlass renumbers them).
void BuildTriangleShape(RFigure& root, int lo, int hi);
// Builds one table entry onto the bare triangle root (no draws).
void BuildTriangleVariant(RFigure& root, int size, int variant);
// The three-cell column of `columns` (one draw picks rotation 0 or 1); ringed root -> upper ->
// lower, ColorCycle.
void BuildTriangleColumn(RFigure& root);

// A new, coloured triangle piece of the kind, sized by current_difficulty; anchor 0, 0, no glass.
std::unique_ptr<RFigure> CreateTrianglePiece(GameKind kind);
