// The board (glass): the settled cells of a running game, one sprite per visible cell, the line
// cycle's operations for the grids to override, and saving and restoring of the cells.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/OClip.h"

class OConfig;
class OEngine;

// Cell byte: bits 0..3 the colour (0 empty, 1..15), bit 7 marked for removal, bits 4..6 always 0.
inline constexpr uint8_t kCellColorMask = 0x0F;
inline constexpr uint8_t kCellMarked = 0x80;
// Rows 0..4 of every board lie hidden above the visible well.
inline constexpr int kHiddenRows = 5;

class RGlass {
public:
    RGlass();
    RGlass(const RGlass&) = delete;
    RGlass& operator=(const RGlass&) = delete;

    // Virtual operations, in slot order.
    virtual ~RGlass();
    // Removes the sprites and reallocates the arrays for width x height cells (none when either
    // is 0 or less); the cells are cleared by the next Reset.
    virtual void SetSize(int width, int height);
    // Brings the cell sprites up to date with area (creating them at the first call); nothing
    // while drawing_enabled is false or without a screen.
    virtual void Draw();
    // Attaches to the screen, clears area, lines and the colour marks, loads the sprite sets once.
    virtual void Reset(OEngine* screen);
    // Removes every cell sprite from the screen (which deletes it).
    virtual void RemoveSprites();
    // Finds full lines (or colour groups) and returns how many elements they hold.
    virtual int FindLines();
    // Sets bit 7 of the cells found by FindLines, then Draw.
    virtual void MarkLines();
    // Empties the marked cells, then Draw.
    virtual void RemoveMarked();
    // One collapse (or gravity) step; true when there is nothing left to do.
    virtual bool CollapseStep();
    // Copies the grid's cell sprite set into cell_clip and figure_clip; false in the base.
    virtual bool LoadSprites();
    // Writes area and lines under prefix + ".area" and prefix + ".lines"; true.
    virtual bool Save(OConfig* tree, const char* prefix);
    // Reads them back. False, with the board unchanged, when a block is missing, has the wrong
    // size, or holds anything but upper-case hexadecimal cell bytes and line flags 0..2.
    virtual bool Load(OConfig* tree, const char* prefix);

    bool Inside(int row, int col) const { return row >= 0 && row < height && col >= 0 && col < width; }
    // The cell byte at (row, col); the position must be Inside.
    uint8_t& Cell(int row, int col) { return area[static_cast<size_t>(row * width + col)]; }
    uint8_t Cell(int row, int col) const { return area[static_cast<size_t>(row * width + col)]; }

    OEngine* screen = nullptr;
    bool sprites_loaded = false;
    int origin_x = 0; // pixels: screen position of cell (0, 0)
    int origin_y = 0;
    int width = 0;              // columns
    int height = 0;             // rows, hidden ones included
    int row_step = 0;           // pixels between rows
    int col_step = 0;           // pixels between columns (square), between column pairs (triangle)
    std::vector<uint8_t> area;  // width x height cell bytes, index row x width + column
    std::vector<uint8_t> lines; // per row: 0 none, 1 straight line full, 2 offset line full
    bool drawing_enabled = true;
    std::vector<OClip*> cell_sprites; // width x height, owned by screen; null for hidden rows
    OClip cell_clip;                  // the grid's cell sprite set
    OClip figure_clip;                // a copy of cell_clip for the figures' sprites
    // The colour boards' per-cell marks (bit 0 counted, bit 1 to remove), width x height; kept
    // here rather than in the sprites so that boards without a screen can match colours too.
    std::vector<uint8_t> marks;

protected:
    // Pixel position of a cell's sprite, by the grid's geometry.
    using CellPositionFn = void (*)(const RGlass& glass, int row, int col, int& x, int& y);
    // Row offset of column col in the offset line of a row (0 everywhere on the square grid).
    using LineOffsetFn = int (*)(int col);

    // Draw for a grid: creates the sprites at the positions given, then shows each cell's colour;
    // odd columns use the second half of the sub-sprites when split_odd_columns is set.
    void DrawCells(CellPositionFn position, bool split_odd_columns);
    // FindLines of the hexagon and triangle grids: straight and offset lines, bottom row first.
    int FindStraightAndOffsetLines(LineOffsetFn offset);
    // MarkLines, RemoveMarked and CollapseStep of the line grids.
    void MarkLineCells(LineOffsetFn offset);
    void RemoveMarkedCells();
    bool CollapseLowestLine(LineOffsetFn offset);
};
