// The triangle colour board: each triangle touches its two row neighbours and one more above or
// below by its orientation; cells slide down to their lower neighbour.
#include "rules/RTriangleColorGlass.h"

#include "rules/Catalogue.h"
#include "rules/ColorGroups.h"

namespace {

int TriangleNeighbours(const RGlass& glass, int r, int c, CellPos* out)
{
    int n = 0;
    if (c > 0)
        out[n++] = {r, c - 1};
    if (c < glass.width - 1)
        out[n++] = {r, c + 1};
    const bool down = r < glass.height - 1;
    const bool up = r > kHiddenRows;
    switch (c % 4) {
    case 0:
        if (down && c < glass.width - 1)
            out[n++] = {r + 1, c + 1};
        break;
    case 1:
        if (up)
            out[n++] = {r - 1, c - 1};
        break;
    case 2:
        if (up && c < glass.width - 1)
            out[n++] = {r - 1, c + 1};
        break;
    default:
        if (down)
            out[n++] = {r + 1, c - 1};
        break;
    }
    return n;
}

} // namespace

int RTriangleColorGlass::FindLines()
{
    if (!IsPlacementKind(current_kind) && !TrianglesSettled(*this))
        return -1;
    return FindColorGroups(*this, &TriangleNeighbours, walk_stack, group_count);
}

void RTriangleColorGlass::MarkLines()
{
    MarkColorGroups(*this);
    Draw();
}

void RTriangleColorGlass::RemoveMarked()
{
    RemoveColorGroups(*this);
    Draw();
}

bool RTriangleColorGlass::CollapseStep()
{
    if (IsPlacementKind(current_kind) || !TriangleGravityStep(*this))
        return true;
    Draw();
    return false;
}
