// The rules every grid's piece factory shares: the size range and colouring of a kind, and adding
// cells along link paths.
#pragma once

#include <memory>
#include <string_view>

#include "rules/Catalogue.h"

class RFigure;

struct PieceSizeRange {
    int lo = 1;
    int hi = 1;
};

// Sizes the shape builder draws from for a kind at a difficulty (columns uses its own builder and
// gets 3..3).
PieceSizeRange SizeRangeFor(GameKind kind, Difficulty difficulty);

// One draw: lo + Rand() % (hi - lo + 1), drawn even when lo equals hi.
int DrawPieceSize(int lo, int hi);

// Colours a finished piece: columns and color_mosaic a colour per cell, pictris the level's
// pictris_color, the others one colour (the root's draw; the other cells' draws are discarded).
void ColorNewPiece(RFigure& root, GameKind kind);

// Adds a cell made by NewCell at the end of a path of slot digits from the root ("01": slot 1 of
// the cell in slot 0). The path's earlier cells must exist and the last slot be empty; answers the
// new cell, or null when the path does not fit.
RFigure* AddCellAt(RFigure& root, std::string_view path);

// The factory every grid shares: a placement or falling root of the grid, a column for columns or a
// shape of the kind's size range otherwise, then the kind's colours. The draws come in that order.
std::unique_ptr<RFigure> AssemblePiece(GameKind kind, std::unique_ptr<RFigure> root,
                                       void (*build_column)(RFigure& root),
                                       void (*build_shape)(RFigure& root, int lo, int hi));
