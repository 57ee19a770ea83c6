// The hexagon shape builder (tables for four cells, random growth for three and five), the hexagon
// column and the hexagon piece factory.
#pragma once

#include <memory>

#include "pieces/RFigure.h"
#include "rules/Catalogue.h"

// Draws sides until one of the cell's is free and links a new cell there; null when all six are
// taken.
RFigure* GrowCell(RFigure& cell);

// Draws a size in lo..hi and builds it onto the bare root.
void BuildHexagonShape(RFigure& root, int lo, int hi);
// Builds one four-cell table entry (0..9) onto the bare root (no draws).
void BuildHexagonVariant(RFigure& root, int variant);
// The three-cell column of `columns`: root, up, down, ringed root -> up -> down, ColorCycle.
void BuildHexagonColumn(RFigure& root);

// A new, coloured hexagon piece of the kind, sized by current_difficulty; anchor 0, 0, no glass.
std::unique_ptr<RFigure> CreateHexagonPiece(GameKind kind);
