// Where a piece comes to rest when dropped from where it stands, and the board cells a piece covers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "pieces/RFigure.h"

// The board cells of a piece's real cells (phantom cells left out), as column and row pairs in tree order.
struct PieceCells {
    std::array<int32_t, 2 * RFigure::kMaxCells> col_row{};
    int count = 0;

    bool operator==(const PieceCells&) const = default;
};

PieceCells CellsOf(const RFigure& piece);

// A copy of the piece, without sprites, moved down as far as its board lets it, exactly as a drop moves
// it; null when the piece cannot be copied or has no board.
std::unique_ptr<RFigure> LandingCopy(const RFigure& piece);
