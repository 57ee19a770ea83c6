// The help panel's line pictures as data: a few rows of a real board of each grid, one of them a full
// line, so that the generator draws them and the tests can check them by the boards' own rules.
#pragma once

#include <array>
#include <string_view>

struct LinePicture {
    int columns;             // the width of the real board of the grid
    int rows;                // rows shown
    int line_row;            // the full row the picture shows as the line
    std::string_view cells;  // rows x columns: '.' empty, '1'..'6' a colour, row by row from the top
    std::string_view legend; // the words beside the picture
};

// Square, hexagon, triangle (GridKind order).
inline constexpr std::array<LinePicture, 3> kLinePictures = {{
    {10, 3, 1,
     "..2...3..."
     "1126254331"
     "41.2.61.25",
     "Square grid: a row."},
    {9, 3, 1,
     ".3..4...1"
     "516243152"
     "2.15.3.6.",
     "Hexagon grid: a row that zig-zags."},
    {18, 3, 1,
     "..3.....1.....5..."
     "256143625143216354"
     "31..46.2.5..13.6.2",
     "Triangle grid: a band two triangles high."},
}};
