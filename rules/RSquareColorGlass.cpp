// The square colour board: groups of cells that share a side; cells fall straight down.
#include "rules/RSquareColorGlass.h"

#include "rules/Catalogue.h"
#include "rules/ColorGroups.h"

namespace {

int SquareNeighbours(const RGlass& glass, int r, int c, CellPos* out)
{
    int n = 0;
    // Upward steps stop at the first visible row, so group walks never reach the hidden rows.
    if (r > kHiddenRows)
        out[n++] = {r - 1, c};
    if (r < glass.height - 1)
        out[n++] = {r + 1, c};
    if (c > 0)
        out[n++] = {r, c - 1};
    if (c < glass.width - 1)
        out[n++] = {r, c + 1};
    return n;
}

} // namespace

int RSquareColorGlass::FindLines()
{
    // Groups are searched only on a settled board, except in the placement kinds, where nothing
    // falls.
    if (!IsPlacementKind(current_kind) && !ColumnsSettled(*this))
        return -1;
    return FindColorGroups(*this, &SquareNeighbours, walk_stack, group_count);
}

void RSquareColorGlass::MarkLines()
{
    MarkColorGroups(*this);
    Draw();
}

void RSquareColorGlass::RemoveMarked()
{
    RemoveColorGroups(*this);
    Draw();
}

bool RSquareColorGlass::CollapseStep()
{
    // Placement kinds skip gravity, and otherwise the step repeats until nothing moves.
    if (IsPlacementKind(current_kind) || !ColumnGravityStep(*this))
        return true;
    Draw();
    return false;
}
