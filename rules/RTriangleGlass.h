// The line board of the triangle grid: 18 x 18 triangles in column pairs of opposite
// orientation; a line is a full row or a full offset row.
#pragma once

#include "rules/RGlass.h"

class RTriangleGlass : public RGlass {
public:
    void Draw() override;
    int FindLines() override;
    void MarkLines() override;
    void RemoveMarked() override;
    bool CollapseStep() override;
    bool LoadSprites() override;

    // Row offset of a column in the offset line of a row: 0, 1, 1, 0 for col mod 4 = 0, 1, 2, 3.
    static int LineOffset(int col);
    // Pixel position of the sprite of cell (row, col).
    static void CellPosition(const RGlass& glass, int row, int col, int& x, int& y);
};
