// The intro: a 400 x 400 backdrop and the two pictures shown on it, one after the other.
#include <cmath>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"

namespace {

// Fills a radial shade, lays faint cells over it, then draws the border.
Canvas IntroBackdrop()
{
    Canvas canvas(400, 400);
    canvas.FillPaint([](float x, float y) {
        // Distance from (200, 190), scaled so 280 pixels reaches the deep colour. The corner (0,
        // 0) is about 276 away, giving 0.985, almost fully deep; the clamp holds anything farther
        // at 1.
        const float d = std::sqrt((x - 200) * (x - 200) + (y - 190) * (y - 190)) / 280.0f;
        return Mix(palette::kScreenRaised, palette::kScreenDeep, std::min(d, 1.0f));
    });
    // A scatter of cells of all three grids drifting down the edges, fixed so every build is alike.
    const struct {
        float x, y;
        int shape, colour;
    } cells[] = {{30, 40, 0, 1},   {62, 92, 1, 2},   {24, 160, 2, 3},  {70, 236, 0, 4},  {28, 310, 1, 5},
                 {340, 36, 1, 6},  {364, 110, 0, 3}, {330, 180, 2, 1}, {360, 262, 1, 4}, {326, 330, 0, 2},
                 {150, 330, 2, 5}, {240, 338, 0, 6}, {120, 44, 2, 4},  {260, 40, 0, 5}};
    for (const auto& c : cells) {
        Polygon outline;
        switch (c.shape) {
        // Shape 0 is a square, 1 a hexagon and anything else a triangle; each offset subtracts
        // half the cell size, so (x, y) is the cell's centre.
        case 0: outline = Offset(SquareCell(28), c.x - 14, c.y - 14); break;
        case 1: outline = Offset(HexagonCell(40, 36), c.x - 20, c.y - 18); break;
        // The triangle's orientation follows the colour's parity.
        default: outline = Offset(TriangleCell(32, 40, c.colour % 2 == 0), c.x - 16, c.y - 20); break;
        }
        // Each cell gets its own full 400 x 400 layer, so the outline's absolute position holds
        // and the layer is drawn at 0, 0 with 0.55 opacity.
        Canvas cell(400, 400);
        DrawColourCell(cell, outline, c.colour, c.shape == 2 ? 0.8f : 1.0f);
        canvas.Draw(cell, 0, 0, 0.55f);
    }
    // Drawn last so the edge sits over any cell near it.
    canvas.OutlinePolygon(RectPolygon(0, 0, 400, 400), 3, palette::kScreenEdge);
    return canvas;
}

Canvas IntroPicture(int width, const std::string& line)
{
    Canvas canvas(width, 110);
    canvas.FillPolygon(RoundRectPolygon(0, 0, static_cast<float>(width), 110, 12), palette::kPanel, 0.95f);
    canvas.OutlinePolygon(RoundRectPolygon(0, 0, static_cast<float>(width), 110, 12), 2, palette::kPanelDark);
    canvas.TextCentred("Quorvane", width / 2.0f, 42, TitleLook(28), palette::kTitleText, true);
    canvas.TextCentred(line, width / 2.0f, 86, LabelLook(10), palette::kPanelDark);
    return canvas;
}

bool WritePicture(AssetOutput& output, const std::string& name, const Canvas& canvas, bool plane)
{
    ClipWriter writer;
    // A plane image keeps the canvas's transparency; otherwise it is laid flat on the screen
    // colour.
    const int image = plane ? AddPlaneImage(writer, canvas) : AddOpaqueImage(writer, canvas, palette::kScreen);
    writer.AddAnimation({Frame(image, CommandStop)});
    return output.Write(writer, name);
}

} // namespace

bool WriteIntro(AssetOutput& output)
{
    // && stops at the first failed write, leaving later clips unwritten.
    return WritePicture(output, "clp/i1.clp", IntroBackdrop(), false) &&
           WritePicture(output, "clp/i2.clp", IntroPicture(200, "six games on three grids"), true) &&
           WritePicture(output, "clp/i3.clp", IntroPicture(220, "press any key to play"), true);
}
