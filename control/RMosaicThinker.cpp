// Placement candidates in reading order, their play-out and rating, and the glide to the target.
#include "control/RMosaicThinker.h"

#include <algorithm>

#include "pieces/RFigure.h"
#include "rules/Catalogue.h"
#include "rules/RGlass.h"

namespace {

// One glide step from `from` toward `to`, at least one pixel, never beyond.
int Approach(int from, int to, int step)
{
    step = std::max(step, 1);
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace

void RMosaicThinker::Begin()
{
    BeginScan(0, 1);
}

bool RMosaicThinker::Next()
{
    return NextScan(0, 1);
}

bool RMosaicThinker::TryCell(int col, int row)
{
    figure->PlaceAtCell(col, row);
    figure->Layout();
    // Fits alone would accept cells in the hidden rows above the well, where the player could
    // never see or clear them.
    return figure->min_row >= kHiddenRows && figure->Fits();
}

void RMosaicThinker::BeginScan(int first_col, int col_step)
{
    RThinker::Begin();
    if (!figure || !glass) {
        no_candidate = true;
        return;
    }
    cur_x = figure->x;
    cur_y = figure->y;
    for (int row = kHiddenRows; row < glass->height; ++row) {
        for (int col = first_col; col < glass->width; col += col_step) {
            cell_col = col;
            cell_row = row;
            if (TryCell(col, row))
                return;
        }
    }
    // The piece stays at the last cell tried.
    no_candidate = true;
}

bool RMosaicThinker::NextScan(int first_col, int col_step)
{
    if (!figure || !glass)
        return false;
    int col = figure->col + col_step;
    int row = figure->row;
    if (row < kHiddenRows) {
        row = kHiddenRows;
        col = first_col;
    }
    for (; row < glass->height; ++row, col = first_col) {
        for (; col < glass->width; col += col_step) {
            if (TryCell(col, row))
                return true;
        }
    }
    return false;
}

void RMosaicThinker::Evaluate()
{
    total = 0;
    if (!figure || !glass || !figure->Fits())
        return;
    figure->Imprint();
    glass->Draw();
    total = PlayOutRemovals();
}

int RMosaicThinker::Score()
{
    if (!figure)
        return 0;
    return figure->row * 31 + total * 10000;
}

void RMosaicThinker::Remember()
{
    if (!figure)
        return;
    cell_col = figure->col;
    cell_row = figure->row;
}

void RMosaicThinker::StartMove()
{
    if (!figure)
        return;
    figure->PlaceAtCell(cell_col, cell_row);
    cell_col = figure->x;
    cell_row = figure->y;
    figure->x = cur_x;
    figure->y = cur_y;
    figure->Layout();
}

bool RMosaicThinker::Step()
{
    if (!figure || (cur_x == cell_col && cur_y == cell_row))
        return false;
    cur_x = Approach(cur_x, cell_col, glide_step_x);
    cur_y = Approach(cur_y, cell_row, glide_step_y);
    figure->x = cur_x;
    figure->y = cur_y;
    figure->Layout();
    return cur_x != cell_col || cur_y != cell_row;
}
