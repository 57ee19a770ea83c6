// The line board of the hexagon grid: 9 x 20 columns of hexagons, odd columns raised by half a
// row; a line is a full row or a full offset row.
#pragma once

#include "rules/RGlass.h"

class RHexagonGlass : public RGlass {
public:
    void Draw() override;
    int FindLines() override;
    void MarkLines() override;
    void RemoveMarked() override;
    bool CollapseStep() override;
    bool LoadSprites() override;

    // Row offset of a column in the offset line of a row: col mod 2.
    static int LineOffset(int col);
    // Pixel position of the sprite of cell (row, col); glass must be a hexagon board.
    static void CellPosition(const RGlass& glass, int row, int col, int& x, int& y);

    int hex_col_step = 0; // pixels between hexagon columns
};
