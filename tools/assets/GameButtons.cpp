// The eighteen game buttons: a small picture of the game on its grid and the game's name.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"

namespace {

constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 24;
// The dark tile behind the small picture.
constexpr float kTileLeft = 4;
constexpr float kTileTop = 2;
constexpr float kTileRight = 44;
constexpr float kTileBottom = kButtonHeight - 2;

const char* const kGameNames[6] = {"Tetris", "Pentix", "Columns", "Dizarizo", "VuzoRi", "Doviz"};
const char* const kGridNames[3] = {"square", "hexagon", "triangle"};

// The outline of one tiny cell at lattice place (col, row) of the grid, before the picture is centred.
Polygon MiniOutline(int grid, int col, int row)
{
    switch (grid) {
    case 0: {
        const float x = 6.0f * col, y = 6.0f * row;
        return RoundRectPolygon(x, y, x + 6, y + 6, 1);
    }
    case 1: {
        // Hexagons five pixels high: three rows and the half-row step of odd columns fit the tile.
        const float x = 4.5f * col, y = 5.0f * row + (col % 2 == 1 ? 2.5f : 0.0f);
        return {{x + 1.5f, y}, {x + 4.5f, y}, {x + 6, y + 2.5f}, {x + 4.5f, y + 5}, {x + 1.5f, y + 5}, {x, y + 2.5f}};
    }
    default: {
        // Pairs of columns share a place; even columns point right, odd ones left.
        const float x = 7.0f * (col / 2), y = 6.0f * row + ((col % 4 == 1 || col % 4 == 2) ? -3.0f : 0.0f);
        if (col % 2 == 0)
            return {{x, y}, {x + 7, y + 3}, {x, y + 6}};
        return {{x + 7, y}, {x + 7, y + 6}, {x, y + 3}};
    }
    }
}

// One tiny cell of the picture: an empty outline for colour 0, else a bevelled face in a dark edge.
void MiniCell(Canvas& canvas, const Polygon& outline, int colour)
{
    Canvas cell(kButtonWidth, kButtonHeight);
    if (colour == 0) {
        cell.OutlinePolygon(outline, 1.0f, Hex(0xF4F2F6));
    } else {
        cell.FillPolygon(outline, Darker(palette::kCell[colour], 0.45f));
        // A bevelled face one pixel inside the dark edge.
        float cx = 0, cy = 0;
        for (const Point& p : outline) {
            cx += p.x;
            cy += p.y;
        }
        cx /= static_cast<float>(outline.size());
        cy /= static_cast<float>(outline.size());
        cell.BevelPolygon(ScaledAbout(outline, cx, cy, 0.8f), Solid(palette::kCell[colour]), 1.5f, 0.8f);
    }
    canvas.Draw(cell, 0, 0);
}

struct Placed {
    int col, row, colour;
};

// Each kind's picture as cells on the lattice of its grid.
std::vector<Placed> Picture(int kind, int grid)
{
    const bool tri = grid == 2;
    switch (kind) {
    case 0: // a T piece
        if (tri)
            return {{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {3, 1, 2}};
        return {{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {1, 2, 2}};
    case 1: // a five-cell piece
        if (tri)
            return {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}};
        return {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {1, 0, 1}, {1, 2, 1}};
    case 2: // a column of three colours
        if (tri)
            return {{0, 0, 1}, {0, 1, 4}, {0, 2, 3}};
        return {{2, 0, 1}, {2, 1, 4}, {2, 2, 3}};
    case 3: // a coloured picture with one piece
        if (tri)
            return {{0, 2, 1}, {1, 2, 4}, {2, 2, 1}, {3, 2, 4}, {4, 2, 1}, {1, 1, 3}, {2, 1, 3}};
        return {{0, 2, 1}, {1, 2, 4}, {2, 2, 1}, {3, 2, 4}, {0, 1, 3}, {3, 1, 3}, {1, 0, 3}};
    case 4: // a piece put beside its ghost
        if (tri)
            return {{0, 1, 5}, {1, 1, 5}, {2, 1, 5}, {3, 2, 0}, {4, 2, 0}, {5, 2, 0}};
        return {{0, 1, 5}, {0, 2, 5}, {1, 2, 5}, {2, 1, 0}, {3, 1, 0}, {3, 2, 0}};
    default: // colours meeting in threes
        if (tri)
            return {{0, 1, 6}, {1, 1, 6}, {2, 1, 6}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}};
        return {{0, 1, 6}, {1, 1, 6}, {2, 1, 6}, {0, 2, 2}, {1, 2, 2}, {2, 2, 4}, {3, 2, 2}};
    }
}

// The picture's cells moved so that their bounding box sits in the middle of the tile.
std::vector<std::pair<Polygon, int>> CentredPicture(int kind, int grid)
{
    std::vector<std::pair<Polygon, int>> cells;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Placed& cell : Picture(kind, grid)) {
        cells.emplace_back(MiniOutline(grid, cell.col, cell.row), cell.colour);
        for (const Point& p : cells.back().first) {
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
    }
    const float dx = std::round((kTileLeft + kTileRight - left - right) / 2);
    const float dy = std::round((kTileTop + kTileBottom - top - bottom) / 2);
    for (auto& cell : cells)
        for (Point& p : cell.first) {
            p.x += dx;
            p.y += dy;
        }
    return cells;
}

Canvas GameButton(int kind, int grid)
{
    Canvas canvas(kButtonWidth, kButtonHeight);
    const Polygon outer = RoundRectPolygon(0, 0, kButtonWidth, kButtonHeight, 5);
    canvas.FillPolygon(outer, palette::kButtonBorder);
    canvas.BevelPolygon(RoundRectPolygon(1, 1, kButtonWidth - 1, kButtonHeight - 1, 4),
                        VerticalGradient(0, kButtonHeight, palette::kButtonTop, palette::kButtonBottom), 2.5f, 0.8f);
    // The picture sits centred on a dark tile at the left, whatever its grid's lattice spans.
    canvas.FillPolygon(RoundRectPolygon(kTileLeft, kTileTop, kTileRight, kTileBottom, 3), palette::kWellCell);
    for (const auto& [outline, colour] : CentredPicture(kind, grid))
        MiniCell(canvas, outline, colour);
    int w = 0, h = 0;
    Canvas::MeasureText(kGameNames[kind], LabelLook(11), w, h);
    canvas.Text(kGameNames[kind], 52, (kButtonHeight - h) / 2.0f - 1, LabelLook(11), palette::kButtonText);
    Canvas::MeasureText(kGridNames[grid], LabelLook(8, 2), w, h);
    canvas.Text(kGridNames[grid], kButtonWidth - 8.0f - w, (kButtonHeight - h) / 2.0f, LabelLook(8, 2),
                palette::kPanelDark);
    return canvas;
}

} // namespace

bool WriteGameButtons(AssetOutput& output)
{
    for (int game = 0; game < 18; ++game) {
        ClipWriter writer;
        writer.AddAnimation({Frame(AddPlaneImage(writer, GameButton(game / 3, game % 3)), CommandStop)});
        if (!output.Write(writer, "clp/sb" + std::to_string(game) + ".clp"))
            return false;
    }
    return true;
}
