// The help panel's picture of a line on each grid: a few rows of a board drawn with the board's own
// cells at the preview's half size, the full line bright and outlined, a legend beside each.
#include <algorithm>
#include <sstream>
#include <vector>

#include "tools/assets/Assets.h"
#include "tools/assets/LinePictures.h"
#include "tools/assets/Palette.h"
#include "ui/ClipIndex.h"

namespace {

constexpr int kPictureWidth = 242; // the help text's width
constexpr int kLegendLeft = 152;
constexpr int kBandGap = 12;
constexpr int kBorder = 4; // the dark well around each board, at full size

// Full-size geometry of each grid, as the boards place their cells.
struct GridGeometry {
    int cell_width;
    int cell_height;
    int col_step; // between columns (hexagon) or column pairs (triangle)
    int row_step;
    int raise; // how far raised columns sit above their row
};

const GridGeometry kGeometry[3] = {{28, 28, 28, 28, 0}, {40, 36, 30, 36, 18}, {32, 40, 32, 40, 20}};

bool Raised(int grid, int col)
{
    if (grid == 1)
        return col % 2 == 1;
    if (grid == 2)
        return col % 4 == 1 || col % 4 == 2;
    return false;
}

Polygon CellOutline(int grid, int col)
{
    const GridGeometry& g = kGeometry[grid];
    if (grid == 0)
        return SquareCell(static_cast<float>(g.cell_width));
    if (grid == 1)
        return HexagonCell(static_cast<float>(g.cell_width), static_cast<float>(g.cell_height));
    return TriangleCell(static_cast<float>(g.cell_width), static_cast<float>(g.cell_height), col % 2 == 0);
}

void CellPlace(int grid, int row, int col, int& x, int& y)
{
    const GridGeometry& g = kGeometry[grid];
    x = grid == 2 ? g.col_step * (col / 2) : g.col_step * col;
    y = g.raise + g.row_step * row - (Raised(grid, col) ? g.raise : 0);
}

// The rows of the picture at full size on a dark well; halved by the caller.
Canvas Board(int grid, const LinePicture& picture)
{
    const GridGeometry& g = kGeometry[grid];
    int right = 0, bottom = 0;
    for (int col = 0; col < picture.columns; ++col) {
        int x = 0, y = 0;
        CellPlace(grid, picture.rows - 1, col, x, y);
        right = std::max(right, x + g.cell_width);
        bottom = std::max(bottom, y + g.cell_height);
    }
    Canvas board(right + 2 * kBorder, bottom + 2 * kBorder);
    board.FillPolygon(RoundRectPolygon(0, 0, static_cast<float>(board.Width()), static_cast<float>(board.Height()), 6),
                      palette::kWell);
    // Empty and dimmed cells first, then the line on top so that its outline is not covered.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < picture.rows; ++row) {
            const bool line = row == picture.line_row;
            if (line != (pass == 1))
                continue;
            for (int col = 0; col < picture.columns; ++col) {
                const char mark = picture.cells[static_cast<size_t>(row * picture.columns + col)];
                const Polygon outline = CellOutline(grid, col);
                Canvas cell(g.cell_width, g.cell_height);
                if (mark >= '1' && mark <= '6') {
                    DrawColourCell(cell, outline, mark - '0', 1.0f);
                    if (line)
                        cell.OutlinePolygon(outline, 2.5f, Hex(0xFFFFFF), 0.95f);
                } else {
                    cell.FillPolygon(outline, palette::kWellCell);
                    cell.OutlinePolygon(outline, grid == 2 ? 1.5f : 1.0f, palette::kWellLine);
                }
                int x = 0, y = 0;
                CellPlace(grid, row, col, x, y);
                board.Draw(cell, x + kBorder, y + kBorder, line || mark == '.' ? 1.0f : 0.45f);
            }
        }
    }
    return board.Half();
}

// The legend broken into lines no wider than the room beside the board.
std::vector<std::string> Wrapped(std::string_view text, const TextLook& look, int width)
{
    std::vector<std::string> lines;
    std::istringstream words{std::string(text)};
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        int w = 0, h = 0;
        Canvas::MeasureText(longer, look, w, h);
        if (w > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

Canvas LinePictures()
{
    const TextLook look = TitleLook(12);
    std::vector<Canvas> boards;
    std::vector<std::vector<std::string>> legends;
    int height = 0, line_height = 0, w = 0;
    Canvas::MeasureText("Ag", look, w, line_height);
    for (int grid = 0; grid < 3; ++grid) {
        boards.push_back(Board(grid, kLinePictures[static_cast<size_t>(grid)]));
        legends.push_back(Wrapped(kLinePictures[static_cast<size_t>(grid)].legend, look, kPictureWidth - kLegendLeft));
        height += std::max(boards.back().Height(), static_cast<int>(legends.back().size()) * line_height);
    }
    height += kBandGap * 2;
    Canvas canvas(kPictureWidth, height);
    canvas.Fill(palette::kPanel, 1);
    int top = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
        const int legend_height = static_cast<int>(legends[i].size()) * line_height;
        const int band = std::max(boards[i].Height(), legend_height);
        canvas.Draw(boards[i], 0, top + (band - boards[i].Height()) / 2);
        int y = top + (band - legend_height) / 2;
        for (const std::string& line : legends[i]) {
            canvas.Text(line, kLegendLeft, static_cast<float>(y), look, palette::kTitleText);
            y += line_height;
        }
        top += band + kBandGap;
    }
    return canvas;
}

} // namespace

bool WriteHelpPictures(AssetOutput& output)
{
    ClipWriter writer;
    writer.AddAnimation({Frame(AddPlaneImage(writer, LinePictures()), CommandStop)});
    return output.Write(writer, "clp/" + ClipStem(BackgroundClipId::LinePictures) + ".clp");
}
