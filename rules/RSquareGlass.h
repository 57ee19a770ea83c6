// The line board of the square grid: 10 x 25 cells in rows and columns; a line is a full row.
#pragma once

#include "rules/RGlass.h"

class RSquareGlass : public RGlass {
public:
    void Draw() override;
    int FindLines() override;
    void MarkLines() override;
    void RemoveMarked() override;
    bool CollapseStep() override;
    bool LoadSprites() override;

    // Row offset of a column in the offset line of a row: 0: the square grid has no offset line.
    static int LineOffset(int col);
    // Pixel position of the sprite of cell (row, col).
    static void CellPosition(const RGlass& glass, int row, int col, int& x, int& y);
};
