// Square placement pieces: bounds tests in place of collision tests.
#include "pieces/RSquareMosaicFigure.h"

#include "rules/RGlass.h"

std::unique_ptr<RFigure> RSquareMosaicFigure::NewCell() const
{
    return std::make_unique<RSquareMosaicFigure>();
}

bool RSquareMosaicFigure::CanMoveDown() const
{
    // No glass refuses every move; the piece's lowest row must stay above height - 1.
    return glass && max_row < glass->height - 1;
}

bool RSquareMosaicFigure::CanMoveLeft() const
{
    return glass && min_col > 0;
}

bool RSquareMosaicFigure::CanMoveRight() const
{
    return glass && max_col < glass->width - 1;
}

bool RSquareMosaicFigure::CanMoveUp() const
{
    // min_row must exceed kHiddenRows, so after one step up the top row is still at least
    // kHiddenRows.
    return glass && min_row > kHiddenRows;
}
