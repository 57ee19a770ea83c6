// The colour-matching steps shared by the three colour boards: settled tests, the group search
// with an explicit stack, marking, removal and gravity. Each grid supplies its neighbour rules.
#pragma once

#include <vector>

#include "rules/RGlass.h"

// Colour-mark bits of RGlass::marks.
inline constexpr uint8_t kMarkCounted = 1;
inline constexpr uint8_t kMarkRemove = 2;

// A cell position on the board.
struct CellPos {
    int row = 0;
    int col = 0;
};

// Writes the cells the group search steps to from (row, col), in search order, into out (room
// for 6); returns how many. Upward steps stay within the visible rows.
using GroupNeighboursFn = int (*)(const RGlass& glass, int row, int col, CellPos* out);

// The cell a triangle cell falls to by its orientation (r+1, c+1), (r, c-1), (r, c+1) or
// (r+1, c-1) for col mod 4 = 0..3; false when it lies off the board.
bool TriangleLowerNeighbour(const RGlass& glass, int row, int col, CellPos& lower);

// True when no occupied cell stands over an empty one (square and hexagon: the cell below in
// the same column; triangle: the lower neighbour).
bool ColumnsSettled(const RGlass& glass);
bool TrianglesSettled(const RGlass& glass);

// Clears the visible marks, measures every group from its first cell in column-major order and
// marks those of three or more for removal; returns the number of their cells. stack is scratch
// space reused between calls; group_count holds the size of the last group measured.
int FindColorGroups(RGlass& glass, GroupNeighboursFn neighbours, std::vector<int>& stack, int& group_count);

// Sets bit 7 of every visible cell marked for removal.
void MarkColorGroups(RGlass& glass);
// Empties every visible cell marked for removal or carrying bit 7.
void RemoveColorGroups(RGlass& glass);

// One gravity step; true when something moved.
bool ColumnGravityStep(RGlass& glass);
bool TriangleGravityStep(RGlass& glass);
