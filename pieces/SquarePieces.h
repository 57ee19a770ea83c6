// The square shape tables, the square column and the square piece factory.
#pragma once

#include <memory>

#include "pieces/RFigure.h"
#include "rules/Catalogue.h"

// Number of variants of each size 0..5 in the square tables (sizes 1 and 2 have one).
int SquareVariantCount(int size);

// Draws a size in lo..hi and, for sizes 3 to 5, a variant, and builds it onto the bare root.
void BuildSquareShape(RFigure& root, int lo, int hi);
// Builds one table entry onto the bare root (no draws); sizes outside 1..5 or unknown variants
// leave the root alone.
void BuildSquareVariant(RFigure& root, int size, int variant);
// The three-cell column of `columns`: root, up, down, ringed root -> up -> down, ColorCycle.
void BuildSquareColumn(RFigure& root);

// A new, coloured square piece of the kind, sized by current_difficulty; anchor 0, 0, no glass.
std::unique_ptr<RFigure> CreateSquarePiece(GameKind kind);
