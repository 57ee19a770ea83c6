// Triangle placement pieces: bounds tests and level sideways moves.
#include "pieces/RTriangleMosaicFigure.h"

#include "rules/RGlass.h"

std::unique_ptr<RFigure> RTriangleMosaicFigure::NewCell() const
{
    return std::make_unique<RTriangleMosaicFigure>();
}

bool RTriangleMosaicFigure::CanMoveDown() const
{
    // No glass refuses every move; the piece's lowest row must stay above height - 1.
    return glass && max_row < glass->height - 1;
}

bool RTriangleMosaicFigure::CanMoveLeft() const
{
    // Glass columns come in pairs per lattice column, so a two-column step left needs min_col
    // above 1, and right needs max_col below width - 2.
    return glass && min_col > 1;
}

bool RTriangleMosaicFigure::CanMoveRight() const
{
    return glass && max_col < glass->width - 2;
}

bool RTriangleMosaicFigure::CanMoveUp() const
{
    return glass && min_row > kHiddenRows;
}

void RTriangleMosaicFigure::SidewaysRise()
{
    // m is col mod 4 kept non-negative; columns 1 and 2 mod 4 normally rise one lattice row and
    // the others drop one, taking the other direction at the top or bottom bound.
    const int m = ((col % 4) + 4) % 4;
    const int height = glass ? glass->height : 0;
    if (m == 1 || m == 2)
        y += min_row > kHiddenRows ? -kLatticeDy : kLatticeDy;
    else
        y += max_row < height - 1 ? kLatticeDy : -kLatticeDy;
}

void RTriangleMosaicFigure::MoveLeft()
{
    // The rise reads col before x changes, since it depends on the current column's place in the
    // pattern.
    SidewaysRise();
    x -= kLatticeDx;
}

void RTriangleMosaicFigure::MoveRight()
{
    SidewaysRise();
    x += kLatticeDx;
}
