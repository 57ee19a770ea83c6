// Placement candidates in reading order, their play-out and rating, and the glide to the target.
#include "control/RMosaicThinker.h"

#include <algorithm>
#include <vector>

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

// The line game on the square grid fills bottom up; the zig-zag lines of the other grids and the
// colour games also keep the room in one piece and, in colour, put like colours together.
constexpr PlacementWeights kSquareLineWeights{31, 10000, 0, 0, 0, 0, 0};
constexpr PlacementWeights kLineWeights{31, 10000, 20, 0, 0, 0, 0};
constexpr PlacementWeights kColourWeights{5, 10000, 50, 400, 200, 0, 0};
// The triangle line game's were found by bench/demo_weights.cpp over four fixed seeds (no game lost
// in their five minutes each): besides ragged room they weigh near-full rows, small pockets and the
// colour edges, though a line ignores colour (each piece has one, so they tell pieces apart).
constexpr PlacementWeights kTriangleLineWeights{0.758, 10000, 16.834, 30.818, 64.490, 7.685, 23.377};
constexpr PlacementWeights kTriangleColourWeights{9.868, 10000, 92.052, 474.084, 401.583, 0, 0};

// Edge counts of the visible rows of a board.
struct EdgeCounts {
    long ragged = 0;  // empty beside filled (walls and floor filled)
    long same = 0;    // filled beside filled of the same colour
    long other = 0;   // filled beside filled of another colour
    long rows = 0;    // sum of the squares of the rows' filled cells
    long pockets = 0; // empty cells in rooms of fewer than kPocketSize cells
};

// A room of empty cells this small is filled only by the smallest pieces, each in one way.
constexpr int kPocketSize = 3;

// The room an empty cell belongs to (union-find over the cell indexes).
int RoomOf(std::vector<int>& room, int i)
{
    while (room[static_cast<size_t>(i)] != i) {
        room[static_cast<size_t>(i)] = room[static_cast<size_t>(room[static_cast<size_t>(i)])];
        i = room[static_cast<size_t>(i)];
    }
    return i;
}

// Counts every edge between touching cells of the visible rows once, by the grid's own touching
// rule (the one its colour groups follow): the right neighbour, and the lower ones (square: below;
// hexagon: below, and both lower diagonals from even columns; triangle: the one below a point-down
// triangle, columns 0 and 3 mod 4). The side walls and the floor count as filled. room is scratch.
EdgeCounts CountEdges(const RGlass& glass, GridKind grid, bool with_pockets, std::vector<int>& room)
{
    EdgeCounts counts;
    constexpr int kWall = 0x10; // filled, of no colour
    const int width = glass.width;
    room.resize(with_pockets ? glass.area.size() : 0);
    for (size_t i = 0; i < room.size(); ++i)
        room[i] = static_cast<int>(i);
    const auto at = [&glass](int r, int c) {
        if (c < 0 || c >= glass.width || r >= glass.height)
            return kWall;
        return glass.Cell(r, c) & kCellColorMask;
    };
    // The edge between (r, c) and (r2, c2); the second may be a wall.
    const auto pair = [&](int r, int c, int r2, int c2) {
        const int a = at(r, c);
        const int b = at(r2, c2);
        if ((a == 0) != (b == 0))
            ++counts.ragged;
        else if (a == 0) {
            if (with_pockets)
                room[static_cast<size_t>(RoomOf(room, r * width + c))] = RoomOf(room, r2 * width + c2);
        } else if (a != kWall && b != kWall)
            ++(a == b ? counts.same : counts.other);
    };
    for (int r = kHiddenRows; r < glass.height; ++r) {
        counts.ragged += at(r, 0) == 0 ? 1 : 0; // the left wall
        long filled = 0;
        for (int c = 0; c < width; ++c) {
            filled += at(r, c) != 0 ? 1 : 0;
            pair(r, c, r, c + 1);
            switch (grid) {
            case GridKind::Square: pair(r, c, r + 1, c); break;
            case GridKind::Hexagon:
                pair(r, c, r + 1, c);
                if (c % 2 == 0) {
                    if (c > 0)
                        pair(r, c, r + 1, c - 1);
                    if (c + 1 < width)
                        pair(r, c, r + 1, c + 1);
                }
                break;
            case GridKind::Triangle:
                if (c % 4 == 0 && c + 1 < width)
                    pair(r, c, r + 1, c + 1);
                else if (c % 4 == 3)
                    pair(r, c, r + 1, c - 1);
                else if (r + 1 == glass.height)
                    pair(r, c, r + 1, c);
                break;
            }
        }
        counts.rows += filled * filled;
    }
    if (!with_pockets)
        return counts;
    // Room sizes, counted at each room's root, then the cells of the small rooms.
    const size_t first = static_cast<size_t>(kHiddenRows * width);
    std::vector<int> tally(room.size() - first, 0);
    for (size_t i = first; i < room.size(); ++i)
        if (glass.area[i] == 0)
            ++tally[static_cast<size_t>(RoomOf(room, static_cast<int>(i))) - first];
    for (size_t i = first; i < room.size(); ++i)
        if (glass.area[i] == 0 && tally[static_cast<size_t>(RoomOf(room, static_cast<int>(i))) - first] < kPocketSize)
            ++counts.pockets;
    return counts;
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
    const PlacementWeights w = weights.value_or(GameWeights(current_kind, current_grid));
    double score = w.row * figure->row + w.removed * total;
    if (glass && (w.edges != 0 || w.same_colour != 0 || w.other_colour != 0 || w.full_rows != 0 || w.pockets != 0)) {
        const EdgeCounts edges = CountEdges(*glass, current_grid, w.pockets != 0, rooms);
        score += -w.edges * static_cast<double>(edges.ragged) + w.same_colour * static_cast<double>(edges.same) -
                 w.other_colour * static_cast<double>(edges.other) + w.full_rows * static_cast<double>(edges.rows) -
                 w.pockets * static_cast<double>(edges.pockets);
    }
    return static_cast<int>(score);
}

PlacementWeights RMosaicThinker::GameWeights(GameKind kind, GridKind grid)
{
    if (IsColorKind(kind))
        return grid == GridKind::Triangle ? kTriangleColourWeights : kColourWeights;
    switch (grid) {
    case GridKind::Square: return kSquareLineWeights;
    case GridKind::Hexagon: return kLineWeights;
    case GridKind::Triangle: return kTriangleLineWeights;
    }
    return kLineWeights;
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
