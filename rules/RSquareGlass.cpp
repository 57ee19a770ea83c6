// The square grid's board: full rows only, hidden rows included.
#include "rules/RSquareGlass.h"

#include "rules/CellClips.h"

// This always returns 0, so the shared mark and collapse steps treat every line as a straight row.
int RSquareGlass::LineOffset(int)
{
    return 0;
}

void RSquareGlass::CellPosition(const RGlass& glass, int row, int col, int& x, int& y)
{
    // Column and row steps alone place a square, and no column is raised.
    x = glass.origin_x + glass.col_step * col;
    y = glass.origin_y + glass.row_step * row;
}

void RSquareGlass::Draw()
{
    DrawCells(&CellPosition, false);
}

int RSquareGlass::FindLines()
{
    int count = 0;
    // Hidden rows are searched too, and only flag 1 is ever written, so no offset lines occur on
    // this board.
    for (int r = 0; r < height; ++r) {
        bool full = true;
        for (int c = 0; c < width && full; ++c)
            full = Cell(r, c) != 0;
        lines[r] = full ? 1 : 0;
        count += full ? 1 : 0;
    }
    return count;
}

void RSquareGlass::MarkLines()
{
    MarkLineCells(&LineOffset);
}

void RSquareGlass::RemoveMarked()
{
    RemoveMarkedCells();
}

bool RSquareGlass::CollapseStep()
{
    return CollapseLowestLine(&LineOffset);
}

bool RSquareGlass::LoadSprites()
{
    cell_clip.CopyFrom(&GridCellClip(GridKind::Square));
    figure_clip.CopyFrom(&cell_clip);
    return true;
}
