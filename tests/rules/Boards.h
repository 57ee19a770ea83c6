// Boards sized and placed as the grid rules build them, for the board tests.
#pragma once

#include <memory>
#include <vector>

#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"
#include "rules/RGlass.h"
#include "rules/RHexagonGlass.h"

struct Cell {
    int row;
    int col;
};

// Sets the geometry and size of a board of the grid as the rules constructors do, then resets it.
inline void SizeBoard(RGlass& glass, GridKind grid, OEngine* screen = nullptr)
{
    switch (grid) {
    case GridKind::Square:
        glass.row_step = 28;
        glass.col_step = 28;
        glass.SetSize(10, 25);
        glass.origin_x = 260;
        glass.origin_y = -117;
        break;
    case GridKind::Hexagon:
        glass.row_step = 36;
        static_cast<RHexagonGlass&>(glass).hex_col_step = 30;
        glass.SetSize(9, 20);
        glass.origin_x = 260;
        glass.origin_y = -139;
        break;
    case GridKind::Triangle:
        glass.row_step = 40;
        glass.col_step = 32;
        glass.SetSize(18, 18);
        glass.origin_x = 258;
        glass.origin_y = -140;
        break;
    }
    glass.Reset(screen);
}

inline void Fill(RGlass& glass, const std::vector<Cell>& cells, uint8_t color)
{
    for (const Cell& cell : cells)
        glass.Cell(cell.row, cell.col) = color;
}

// The occupied cells, row by row.
inline std::vector<Cell> Occupied(const RGlass& glass)
{
    std::vector<Cell> cells;
    for (int r = 0; r < glass.height; ++r)
        for (int c = 0; c < glass.width; ++c)
            if (glass.Cell(r, c) != 0)
                cells.push_back({r, c});
    return cells;
}

inline bool operator==(const Cell& a, const Cell& b)
{
    return a.row == b.row && a.col == b.col;
}

// Selects a kind until the scope ends; the selection the board tests assume (a falling game) then
// comes back with every other process-wide value.
class SelectionGuard {
public:
    explicit SelectionGuard(GameKind kind) { current_kind = kind; }

private:
    ProcessValuesGuard values;
};
