// Boards of the three grids at their game geometry, and helpers to read a piece's cells.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "pieces/HexagonPieces.h"
#include "pieces/RFigure.h"
#include "pieces/SquarePieces.h"
#include "pieces/TrianglePieces.h"
#include "rules/Catalogue.h"
#include "rules/RHexagonGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleGlass.h"
#include "ui/OBitmap.h"
#include "ui/OClip.h"

namespace piece_test {

using Cell = std::pair<int, int>; // (col, row)

// One grid as the game sets it up: board size and origin, the entry point of new pieces and the
// factory.
struct Grid {
    const char* name;
    GridKind kind;
    int width;
    int height;
    int origin_x;
    int origin_y;
    int entry_i;
    int entry_j;
    std::unique_ptr<RFigure> (*create)(GameKind);
};

inline const Grid kSquareGrid{"square", GridKind::Square, 10, 25, 260, -117, 5, 2, CreateSquarePiece};
inline const Grid kHexagonGrid{"hexagon", GridKind::Hexagon, 9, 20, 260, -139, 4, 2, CreateHexagonPiece};
inline const Grid kTriangleGrid{"triangle", GridKind::Triangle, 18, 18, 258, -140, 4, 4, CreateTrianglePiece};
inline const Grid* const kAllGrids[] = {&kSquareGrid, &kHexagonGrid, &kTriangleGrid};

inline std::unique_ptr<RGlass> MakeGlass(const Grid& grid)
{
    std::unique_ptr<RGlass> glass;
    switch (grid.kind) {
    case GridKind::Square: glass = std::make_unique<RSquareGlass>(); break;
    case GridKind::Hexagon: glass = std::make_unique<RHexagonGlass>(); break;
    case GridKind::Triangle: glass = std::make_unique<RTriangleGlass>(); break;
    }
    glass->SetSize(grid.width, grid.height);
    glass->origin_x = grid.origin_x;
    glass->origin_y = grid.origin_y;
    return glass;
}

// Every cell of the tree in visiting order (root, then links in slot order, depth first).
inline void VisitCells(const RFigure& cell, const std::function<void(const RFigure&)>& visit)
{
    visit(cell);
    for (const auto& link : cell.Links())
        if (link)
            VisitCells(*link, visit);
}

// The glass cells of a laid-out piece, phantom cells left out unless asked for.
inline std::vector<Cell> CellsOf(const RFigure& root, bool with_phantom = false)
{
    std::vector<Cell> cells;
    VisitCells(root, [&](const RFigure& cell) {
        if (with_phantom || (cell.flags & RFigure::Phantom) == 0)
            cells.emplace_back(cell.col, cell.row);
    });
    return cells;
}

inline std::vector<Cell> Sorted(std::vector<Cell> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

// A cell sprite set like the game's: `animations` animations of one 28 x 28 frame each.
inline std::unique_ptr<OClip> CellTemplate(int animations = 16)
{
    auto clip = std::make_unique<OClip>();
    for (int i = 0; i < animations; ++i)
        clip->AddAnimation()->AddFrame(new OBitmap(28, 28));
    return clip;
}

} // namespace piece_test
