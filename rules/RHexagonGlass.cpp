// The hexagon grid's board: odd columns sit half a row higher, so a row also has an offset line
// that takes the odd columns one row lower.
#include "rules/RHexagonGlass.h"

#include "rules/CellClips.h"

int RHexagonGlass::LineOffset(int col)
{
    return col % 2;
}

void RHexagonGlass::CellPosition(const RGlass& glass, int row, int col, int& x, int& y)
{
    const auto& hexagon = static_cast<const RHexagonGlass&>(glass);
    x = glass.origin_x + hexagon.hex_col_step * col;
    y = glass.origin_y + glass.row_step * row - (col % 2 == 1 ? glass.row_step / 2 : 0);
}

void RHexagonGlass::Draw()
{
    DrawCells(&CellPosition, false);
}

int RHexagonGlass::FindLines()
{
    return FindStraightAndOffsetLines(&LineOffset);
}

void RHexagonGlass::MarkLines()
{
    MarkLineCells(&LineOffset);
}

void RHexagonGlass::RemoveMarked()
{
    RemoveMarkedCells();
}

bool RHexagonGlass::CollapseStep()
{
    return CollapseLowestLine(&LineOffset);
}

bool RHexagonGlass::LoadSprites()
{
    cell_clip.CopyFrom(&GridCellClip(GridKind::Hexagon));
    figure_clip.CopyFrom(&cell_clip);
    return true;
}
