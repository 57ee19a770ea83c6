// The hexagon colour board: six sides touch, the diagonal pair above for odd (raised) columns and
// below for even ones; cells fall straight down their column.
#include "rules/RHexagonColorGlass.h"

#include "rules/Catalogue.h"
#include "rules/ColorGroups.h"

namespace {

int HexagonNeighbours(const RGlass& glass, int r, int c, CellPos* out)
{
    int n = 0;
    const bool up = r > kHiddenRows;
    const bool down = r < glass.height - 1;
    const bool left = c > 0;
    const bool right = c < glass.width - 1;
    if (up)
        out[n++] = {r - 1, c};
    if (down)
        out[n++] = {r + 1, c};
    if (left)
        out[n++] = {r, c - 1};
    if (right)
        out[n++] = {r, c + 1};
    const bool odd = c % 2 == 1;
    const bool vertical_ok = odd ? up : down;
    const int row = odd ? r - 1 : r + 1;
    if (vertical_ok && left)
        out[n++] = {row, c - 1};
    if (vertical_ok && right)
        out[n++] = {row, c + 1};
    return n;
}

} // namespace

int RHexagonColorGlass::FindLines()
{
    if (!IsPlacementKind(current_kind) && !ColumnsSettled(*this))
        return -1;
    return FindColorGroups(*this, &HexagonNeighbours, walk_stack, group_count);
}

void RHexagonColorGlass::MarkLines()
{
    MarkColorGroups(*this);
    Draw();
}

void RHexagonColorGlass::RemoveMarked()
{
    RemoveColorGroups(*this);
    Draw();
}

bool RHexagonColorGlass::CollapseStep()
{
    if (IsPlacementKind(current_kind) || !ColumnGravityStep(*this))
        return true;
    Draw();
    return false;
}
