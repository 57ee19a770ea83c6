// The landing query: a piece's copy moved down to where a drop would leave it.
#include "pieces/Landing.h"

#include "rules/RGlass.h"

namespace {

void AddCells(const RFigure& cell, PieceCells& cells)
{
    if ((cell.flags & RFigure::Phantom) == 0 && cells.count < RFigure::kMaxCells) {
        cells.col_row[static_cast<size_t>(2 * cells.count)] = cell.col;
        cells.col_row[static_cast<size_t>(2 * cells.count + 1)] = cell.row;
        ++cells.count;
    }
    for (const auto& link : cell.Links())
        if (link)
            AddCells(*link, cells);
}

} // namespace

PieceCells CellsOf(const RFigure& piece)
{
    PieceCells cells;
    AddCells(piece, cells);
    return cells;
}

std::unique_ptr<RFigure> LandingCopy(const RFigure& piece)
{
    if (!piece.glass)
        return nullptr;
    auto copy = piece.Clone();
    if (!copy)
        return nullptr;
    copy->Layout();
    // Each step goes at least one row down; the cap only guards a piece placed far above the board.
    for (int steps_left = 2 * piece.glass->height + 8; steps_left > 0 && copy->CanMoveDown(); --steps_left) {
        copy->MoveDown();
        copy->Layout();
    }
    return copy;
}
