// Colour groups and gravity on any grid, given the grid's neighbour rules.
#include "rules/ColorGroups.h"

namespace {

int Color(const RGlass& glass, int row, int col)
{
    // Bit 7 is dropped, so a cell already marked for removal still matches its colour.
    return glass.Cell(row, col) & kCellColorMask;
}

size_t Index(const RGlass& glass, int row, int col)
{
    return static_cast<size_t>(row * glass.width + col);
}

// Depth-first walk over the cells of colour k reachable from (row, col) that pass the test;
// each is given the bit when first reached, so it is pushed once. Returns the cells reached.
template <typename Accepts>
int WalkGroup(RGlass& glass, GroupNeighboursFn neighbours, std::vector<int>& stack, int row, int col, uint8_t bit,
              Accepts accepts)
{
    // The start cell must pass the test too, and the caller's test has to reject cells already
    // carrying the bit, or the walk would revisit them without end.
    if (!accepts(row, col))
        return 0;
    stack.clear();
    glass.marks[Index(glass, row, col)] |= bit;
    stack.push_back(static_cast<int>(Index(glass, row, col)));
    int reached = 1;
    CellPos next[6];
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const int n = neighbours(glass, at / glass.width, at % glass.width, next);
        for (int i = 0; i < n; ++i) {
            if (!accepts(next[i].row, next[i].col))
                continue;
            glass.marks[Index(glass, next[i].row, next[i].col)] |= bit;
            stack.push_back(static_cast<int>(Index(glass, next[i].row, next[i].col)));
            ++reached;
        }
    }
    return reached;
}

bool CanFall(const RGlass& glass, int row, int col, CellPos& lower)
{
    return glass.Cell(row, col) != 0 && TriangleLowerNeighbour(glass, row, col, lower) &&
           glass.Cell(lower.row, lower.col) == 0;
}

} // namespace

bool TriangleLowerNeighbour(const RGlass& glass, int row, int col, CellPos& lower)
{
    // Example: column 5 gives 5 mod 4 = 1, so its cell falls sideways to (row, 4) in the same row.
    switch (col % 4) {
    case 0: lower = {row + 1, col + 1}; break;
    case 1: lower = {row, col - 1}; break;
    case 2: lower = {row, col + 1}; break;
    default: lower = {row + 1, col - 1}; break;
    }
    return glass.Inside(lower.row, lower.col);
}

bool ColumnsSettled(const RGlass& glass)
{
    for (int c = 0; c < glass.width; ++c) {
        // Hidden rows are checked too, so a cell still above the well keeps the board unsettled.
        for (int r = 0; r < glass.height - 1; ++r) {
            if (glass.Cell(r, c) != 0 && glass.Cell(r + 1, c) == 0)
                return false;
        }
    }
    return true;
}

bool TrianglesSettled(const RGlass& glass)
{
    CellPos lower;
    for (int c = 0; c < glass.width; ++c) {
        for (int r = 0; r < glass.height; ++r) {
            if (CanFall(glass, r, c, lower))
                return false;
        }
    }
    return true;
}

int FindColorGroups(RGlass& glass, GroupNeighboursFn neighbours, std::vector<int>& stack, int& group_count)
{
    // Every cell is pushed at most once per walk: reserving the whole board keeps the search
    // free of allocations after the first one.
    stack.reserve(glass.area.size());
    // Only visible marks are cleared, because walks start in visible rows and the neighbour rules
    // keep upward steps out of the hidden ones.
    for (int r = kHiddenRows; r < glass.height; ++r) {
        for (int c = 0; c < glass.width; ++c)
            glass.marks[Index(glass, r, c)] = 0;
    }
    int sum = 0;
    for (int c = 0; c < glass.width; ++c) {
        for (int r = kHiddenRows; r < glass.height; ++r) {
            // This is reset for every cell, so after the loop it holds a group size only when the
            // final cell visited began a group, and 0 otherwise.
            group_count = 0;
            const int k = Color(glass, r, c);
            if (glass.marks[Index(glass, r, c)] != 0 || k == 0)
                continue;
            // The first walk accepts only unmarked cells of colour k, so each cell is measured in
            // exactly one group.
            group_count = WalkGroup(glass, neighbours, stack, r, c, kMarkCounted, [&](int row, int col) {
                return glass.marks[Index(glass, row, col)] == 0 && Color(glass, row, col) == k;
            });
            // The second walk needs its own bit, since every cell of the group already carries
            // kMarkCounted and the first test would reach nothing. Example: a group of 4 adds 4 to
            // sum, while a pair stays counted but unmarked.
            if (group_count > 2) {
                WalkGroup(glass, neighbours, stack, r, c, kMarkRemove, [&](int row, int col) {
                    return (glass.marks[Index(glass, row, col)] & kMarkRemove) == 0 && Color(glass, row, col) == k;
                });
                sum += group_count;
            }
        }
    }
    return sum;
}

void MarkColorGroups(RGlass& glass)
{
    for (int r = kHiddenRows; r < glass.height; ++r) {
        for (int c = 0; c < glass.width; ++c) {
            if (glass.marks[Index(glass, r, c)] & kMarkRemove)
                glass.Cell(r, c) |= kCellMarked;
        }
    }
}

void RemoveColorGroups(RGlass& glass)
{
    for (int r = kHiddenRows; r < glass.height; ++r) {
        for (int c = 0; c < glass.width; ++c) {
            // Bit 7 alone also counts: a restored game has its marked cells but not the marks.
            if ((glass.marks[Index(glass, r, c)] & kMarkRemove) || (glass.Cell(r, c) & kCellMarked))
                glass.Cell(r, c) = 0;
        }
    }
}

bool ColumnGravityStep(RGlass& glass)
{
    bool moved = false;
    for (int c = 0; c < glass.width; ++c) {
        // Scanning each column upward moves a whole stack by one row. With cells in rows 3 and 4
        // over an empty row 5, row 4 moves to 5 and then row 3 moves to the now empty row 4. A
        // moved cell is not visited again, so no cell falls more than one row per step.
        for (int r = glass.height - 2; r >= 0; --r) {
            if (glass.Cell(r, c) != 0 && glass.Cell(r + 1, c) == 0) {
                glass.Cell(r + 1, c) = glass.Cell(r, c);
                glass.Cell(r, c) = 0;
                moved = true;
            }
        }
    }
    return moved;
}

bool TriangleGravityStep(RGlass& glass)
{
    bool moved = false;
    CellPos lower;
    for (int r = glass.height - 1; r >= 0; --r) {
        // A cell in a column with col mod 4 = 1 slides to c - 1, a column already passed, and the
        // second pass lets it fall on within the same step.
        for (int pass = 0; pass < 2; ++pass) {
            for (int c = 0; c < glass.width; ++c) {
                if (!CanFall(glass, r, c, lower))
                    continue;
                // A cell falls straight down when the cell below in its own column is empty, in
                // preference to its lower neighbour.
                if (r < glass.height - 1 && glass.Cell(r + 1, c) == 0)
                    lower = {r + 1, c};
                glass.Cell(lower.row, lower.col) = glass.Cell(r, c);
                glass.Cell(r, c) = 0;
                moved = true;
            }
        }
    }
    return moved;
}
