// The triangle grid's board: column pairs share a horizontal position and every other pair sits
// half a row higher, so a row's offset line takes those pairs one row lower.
#include "rules/RTriangleGlass.h"

#include "rules/CellClips.h"

namespace {

bool RaisedColumn(int col)
{
    return col % 4 == 1 || col % 4 == 2;
}

} // namespace

int RTriangleGlass::LineOffset(int col)
{
    return RaisedColumn(col) ? 1 : 0;
}

void RTriangleGlass::CellPosition(const RGlass& glass, int row, int col, int& x, int& y)
{
    x = glass.origin_x + glass.col_step / 2 * (col - col % 2);
    y = glass.origin_y + glass.row_step * row - (RaisedColumn(col) ? glass.row_step / 2 : 0);
}

void RTriangleGlass::Draw()
{
    DrawCells(&CellPosition, true);
}

int RTriangleGlass::FindLines()
{
    return FindStraightAndOffsetLines(&LineOffset);
}

void RTriangleGlass::MarkLines()
{
    MarkLineCells(&LineOffset);
}

void RTriangleGlass::RemoveMarked()
{
    RemoveMarkedCells();
}

bool RTriangleGlass::CollapseStep()
{
    return CollapseLowestLine(&LineOffset);
}

bool RTriangleGlass::LoadSprites()
{
    cell_clip.CopyFrom(&GridCellClip(GridKind::Triangle));
    figure_clip.CopyFrom(&cell_clip);
    return true;
}
