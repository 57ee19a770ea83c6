// Hexagon placement pieces: bounds tests and level sideways moves.
#include "pieces/RHexagonMosaicFigure.h"

#include "rules/RGlass.h"

std::unique_ptr<RFigure> RHexagonMosaicFigure::NewCell() const
{
    return std::make_unique<RHexagonMosaicFigure>();
}

bool RHexagonMosaicFigure::CanMoveDown() const
{
    // No glass refuses every move; the lowest row of the piece must stay above the last row,
    // height - 1.
    return glass && max_row < glass->height - 1;
}

bool RHexagonMosaicFigure::CanMoveLeft() const
{
    return glass && min_col > 0;
}

bool RHexagonMosaicFigure::CanMoveRight() const
{
    return glass && max_col < glass->width - 1;
}

bool RHexagonMosaicFigure::CanMoveUp() const
{
    return glass && min_row > kHiddenRows;
}

void RHexagonMosaicFigure::SidewaysRise()
{
    // Odd root columns sit half a cell higher, so leaving one normally drops half a cell and
    // leaving an even one rises half a cell, keeping the piece level; at the bottom or top bound
    // the other direction is taken instead.
    const int half = kCellHeight / 2;
    const int height = glass ? glass->height : 0;
    if (col % 2 != 0)
        y += max_row < height - 1 ? half : -half;
    else
        y += min_row > kHiddenRows ? -half : half;
}

void RHexagonMosaicFigure::MoveLeft()
{
    // The rise is chosen before x changes because it depends on the parity of the current column.
    SidewaysRise();
    x -= kColumnStep;
}

void RHexagonMosaicFigure::MoveRight()
{
    SidewaysRise();
    x += kColumnStep;
}
