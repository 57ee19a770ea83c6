// The six cell sets: board and piece cells of the three grids at full and at half size.
#include <algorithm>
#include <cmath>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"

namespace {

// One entry per grid. triangle picks the triangle outline and a second orientation. Otherwise
// Outline picks the square when width equals height and the hexagon when they differ. mark_scale
// sizes the mark, the bevel and the inlay.
struct GridShape {
    // WriteCellSets joins it with "clp/" and a size suffix, so "sq" gives clp/sq_color.clp and
    // clp/sq_small.clp.
    const char* name; // file name stem
    int width;        // cell box in pixels
    int height;
    bool triangle;
    float mark_scale;
};

// WriteCellSets writes files in this order. Only the "tr" entry sets triangle, so only its files
// hold two orientations.
const GridShape kGrids[3] = {
    {"sq", 28, 28, false, 1.0f},
    {"hg", 40, 36, false, 1.15f},
    {"tr", 32, 40, true, 0.8f},
};

// This is the average of the vertices, not an area-weighted centre. It is the centre for marks,
// inlay scaling and sparks.
Point Centroid(const Polygon& polygon)
{
    Point c;
    for (const Point& p : polygon) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= static_cast<float>(polygon.size());
    c.y /= static_cast<float>(polygon.size());
    return c;
}

// The small mark that tells colours apart without hue: dot, ring, diamond, bar, cross, triangle.
void DrawMark(Canvas& canvas, int colour, Point c, float s, Rgb tone)
{
    // Colours 1 to 5 have their own marks. Any other value, 6 included, gets the triangle. s
    // scales every size, so hg's 1.15 makes the dot radius 3.6 × 1.15 ≈ 4.14 px.
    switch (colour) {
    case 1: canvas.FillCircle(c.x, c.y, 3.6f * s, tone); break;
    case 2: canvas.Ring(c.x, c.y, 5.2f * s, 2.0f * s, tone); break;
    case 3: canvas.FillPolygon(RegularPolygon(c.x, c.y, 5.2f * s, 4, 0), tone); break;
    case 4:
        canvas.FillPolygon(RectPolygon(c.x - 5.5f * s, c.y - 1.6f * s, c.x + 5.5f * s, c.y + 1.6f * s), tone);
        break;
    case 5:
        canvas.Line({c.x - 4.5f * s, c.y - 4.5f * s}, {c.x + 4.5f * s, c.y + 4.5f * s}, 2.2f * s, tone);
        canvas.Line({c.x - 4.5f * s, c.y + 4.5f * s}, {c.x + 4.5f * s, c.y - 4.5f * s}, 2.2f * s, tone);
        break;
    default: canvas.FillPolygon(RegularPolygon(c.x, c.y + 0.8f * s, 5.4f * s, 3, -90), tone); break;
    }
}

// right_pointing only matters for triangle grids.
Polygon Outline(const GridShape& grid, bool right_pointing)
{
    if (grid.triangle)
        return TriangleCell(static_cast<float>(grid.width), static_cast<float>(grid.height), right_pointing);
    // hg is 40 by 36, so it falls through to the hexagon.
    if (grid.width == grid.height)
        return SquareCell(static_cast<float>(grid.width));
    return HexagonCell(static_cast<float>(grid.width), static_cast<float>(grid.height));
}

// This is the well cell that every vanish frame is drawn over and every colour animation ends on.
Canvas EmptyCell(const GridShape& grid, const Polygon& outline)
{
    Canvas canvas(grid.width, grid.height);
    canvas.FillPolygon(outline, palette::kWellCell);
    // Slanted edges antialias to almost nothing at one pixel, so triangles get a wider line.
    canvas.OutlinePolygon(outline, grid.triangle ? 1.5f : 1.0f, palette::kWellLine);
    return canvas;
}

// ColourCell and PictureCell share one signature, so AddOrientation's add_colours lambda can take
// either.
Canvas ColourCell(const GridShape& grid, const Polygon& outline, int colour)
{
    Canvas canvas(grid.width, grid.height);
    DrawColourCell(canvas, outline, colour, grid.mark_scale);
    return canvas;
}

Canvas PictureCell(const GridShape& grid, const Polygon& outline, int colour)
{
    Canvas canvas(grid.width, grid.height);
    DrawPictureCell(canvas, outline, colour, grid.mark_scale);
    return canvas;
}

// Vanishing: a flash, then the cell shrinks into sparks over the empty cell.
Canvas VanishFrame(const GridShape& grid, const Polygon& outline, int colour, int step)
{
    Canvas canvas = EmptyCell(grid, outline);
    const Canvas cell = ColourCell(grid, outline, colour);
    const Point c = Centroid(outline);
    const Rgb base = palette::kCell[colour];
    switch (step) {
    // Step 1 is the full colour cell under a 60% wash of a much lighter tone.
    case 1: {
        Canvas flash = cell;
        canvas.Draw(flash, 0, 0);
        Canvas white(grid.width, grid.height);
        white.FillPolygon(outline, Lighter(base, 0.8f), 0.6f);
        canvas.Draw(white, 0, 0);
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        // The scale falls 0.78, 0.56, 0.34 and 0.12 for steps 2 to 5.
        const float scale = 1.0f - 0.22f * static_cast<float>(step - 1);
        Canvas shrunk(grid.width, grid.height);
        // The shrinking face lightens less each step: by 0.35 at step 2 and only 0.05 at step 5.
        shrunk.FillPolygon(ScaledAbout(outline, c.x, c.y, scale), Lighter(base, 0.55f - 0.1f * step));
        // Opacity runs from 1.0 at step 2 down to 0.55 at step 5.
        canvas.Draw(shrunk, 0, 0, 1.0f - 0.15f * static_cast<float>(step - 2));
        // The sparks move outwards. For sq (width 28), reach is 0.61 × 14 ≈ 8.5 px at step 2 and
        // 14 px, the half width, at step 5.
        const float reach = (0.35f + 0.13f * static_cast<float>(step)) * static_cast<float>(grid.width) / 2;
        for (int spark = 0; spark < 6; ++spark) {
            // Six sparks sit 60° apart starting at 30°, and the ring turns 17° more each step.
            const float angle = (30.0f + 60.0f * spark + 17.0f * step) * 3.14159265f / 180.0f;
            // Vertical reach is squashed to 0.9. The radius 2.0 − 0.3 × step would be 0.5 at step
            // 5, so the floor holds it at 0.6.
            canvas.FillCircle(c.x + reach * std::cos(angle), c.y + reach * std::sin(angle) * 0.9f,
                              std::max(0.6f, 2.0f - 0.3f * step), Lighter(base, 0.7f), 0.9f);
        }
        break;
    }
    // Any other step returns just the empty cell.
    default: break;
    }
    return canvas;
}

Canvas ShadowCell(const GridShape& grid, const Polygon& outline)
{
    Canvas canvas(grid.width, grid.height);
    canvas.FillPolygon(outline, Rgb{0, 0, 0});
    return canvas;
}

// The placement ghost: a pale cell with a bright rim, keyed and drawn half transparent.
Canvas GhostCell(const GridShape& grid, const Polygon& outline)
{
    Canvas canvas(grid.width, grid.height);
    canvas.FillPolygon(outline, Hex(0xB9B4D8));
    canvas.OutlinePolygon(outline, 2.0f, Hex(0xFFFFFF));
    return canvas;
}

enum class Size { Full, Small };

Canvas Sized(const Canvas& canvas, Size size)
{
    // Every image is drawn at full size and only halved here, so all geometry stays in full-size
    // units.
    return size == Size::Full ? canvas : canvas.Half();
}

// Animations 0..14 of one orientation: empty, six colours with their vanishing, shadow, ghost, then
// the six picture cells (the same colours with an inlay) with the same vanishing.
void AddOrientation(ClipWriter& writer, const GridShape& grid, bool right_pointing, Size size)
{
    const Polygon outline = Outline(grid, right_pointing);
    const Canvas empty = EmptyCell(grid, outline);
    const int empty_image = AddPlaneImage(writer, Sized(empty, size));
    writer.AddAnimation({Frame(empty_image, CommandStop)});
    // This holds 30 image ids in colour-major order at index (colour − 1) × 5 + step − 1; colour
    // 3, step 2 gives 11. The colour cells and the picture cells share them.
    std::vector<int> vanish_images;
    for (int colour = 1; colour <= 6; ++colour)
        for (int step = 1; step <= 5; ++step)
            vanish_images.push_back(AddPlaneImage(writer, Sized(VanishFrame(grid, outline, colour, step), size)));
    // Each colour animation has seven frames. The cell's own image uses Frame's default
    // CommandNext, the five vanish frames follow, and the empty image stops it.
    auto add_colours = [&](auto&& draw) {
        for (int colour = 1; colour <= 6; ++colour) {
            std::vector<ClipFrameRecord> frames;
            frames.push_back(Frame(AddPlaneImage(writer, Sized(draw(grid, outline, colour), size))));
            for (int step = 1; step <= 5; ++step)
                frames.push_back(Frame(vanish_images[static_cast<size_t>((colour - 1) * 5 + step - 1)]));
            frames.push_back(Frame(empty_image, CommandStop));
            writer.AddAnimation(frames);
        }
    };
    add_colours(ColourCell);
    // The black matte equals the fill, so edge pixels that survive keying stay black.
    const int shadow = AddKeyedImage(writer, Sized(ShadowCell(grid, outline), size), kCellKey, Rgb{0, 0, 0});
    writer.AddAnimation({Frame(shadow, CommandStop, kCellKey)});
    // The matte equals the ghost's fill, so keyed edge pixels blend towards the fill instead of
    // towards black.
    const int ghost = AddKeyedImage(writer, Sized(GhostCell(grid, outline), size), kCellKey, Hex(0xB9B4D8));
    writer.AddAnimation({Frame(ghost, CommandStop, kCellKey)});
    // The picture cells vanish through the plain colour's frames. No inlay is drawn during the
    // vanish.
    add_colours(PictureCell);
}

} // namespace

Polygon SquareCell(float size)
{
    // The cell is inset half a pixel on each side: a 28-pixel cell spans 0.5 to 27.5, with 3-pixel
    // rounded corners.
    return RoundRectPolygon(0.5f, 0.5f, size - 0.5f, size - 0.5f, 3.0f);
}

Polygon HexagonCell(float w, float h)
{
    // The hexagon has flat top and bottom edges. For hg (40 × 36) the top edge runs from x 10.3 to
    // 29.7 at y 0.4, and the side points are at x 0.4 and 39.6, y 18.
    return {{w * 0.25f + 0.3f, 0.4f},     {w * 0.75f - 0.3f, 0.4f},     {w - 0.4f, h / 2},
            {w * 0.75f - 0.3f, h - 0.4f}, {w * 0.25f + 0.3f, h - 0.4f}, {0.4f, h / 2}};
}

Polygon TriangleCell(float w, float h, bool right_pointing)
{
    // The right-pointing cell has a flat left side and its apex at mid-height on the right. For tr
    // (32 × 40) that is (0.4, 0.6), (31.4, 20), (0.4, 39.4). The other orientation is mirrored.
    if (right_pointing)
        return {{0.4f, 0.6f}, {w - 0.6f, h / 2}, {0.4f, h - 0.6f}};
    return {{w - 0.4f, 0.6f}, {w - 0.4f, h - 0.6f}, {0.6f, h / 2}};
}

void DrawColourCell(Canvas& canvas, const Polygon& outline, int colour, float mark_scale)
{
    const Rgb base = palette::kCell[colour];
    // These are sentinels for the outline's vertical extent, so the gradient spans exactly the
    // cell's top to bottom whatever the shape.
    float top = 1e9f, bottom = -1e9f;
    for (const Point& p : outline) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The bevel width is 3.5 × mark_scale, but never uses a scale below 0.8: tr (0.8) gives 2.8,
    // sq 3.5, hg about 4.0.
    canvas.BevelPolygon(outline, VerticalGradient(top, bottom, Lighter(base, 0.18f), Darker(base, 0.12f)),
                        3.5f * std::max(mark_scale, 0.8f), 0.9f);
    canvas.OutlinePolygon(outline, 0.8f, Darker(base, 0.55f), 0.8f);
    const Point c = Centroid(outline);
    // Bright colours (luma above 140) get a darker mark, dark ones a lighter mark.
    const Rgb tone = Luma(base) > 140 ? Darker(base, 0.5f) : Lighter(base, 0.6f);
    DrawMark(canvas, colour, c, mark_scale, tone);
}

void DrawPictureCell(Canvas& canvas, const Polygon& outline, int colour, float mark_scale)
{
    DrawColourCell(canvas, outline, colour, mark_scale);
    // The inlay: a sunken inner face with a light rim, the colour's mark drawn again on top.
    const Rgb base = palette::kCell[colour];
    const Point c = Centroid(outline);
    // The sunken face sits at 0.62 of the cell, inside a light rim drawn at 0.70. The negative
    // bevel strength makes it look recessed.
    const Polygon inner = ScaledAbout(outline, c.x, c.y, 0.62f);
    canvas.OutlinePolygon(ScaledAbout(outline, c.x, c.y, 0.70f), 1.4f * mark_scale, Lighter(base, 0.7f), 0.9f);
    canvas.BevelPolygon(inner, Solid(Darker(base, 0.22f)), 2.2f * mark_scale, -0.9f);
    const Rgb tone = Luma(base) > 140 ? Darker(base, 0.5f) : Lighter(base, 0.6f);
    DrawMark(canvas, colour, c, mark_scale * 0.8f, tone);
}

bool WriteCellSets(AssetOutput& output)
{
    // Six files are written, full size for all three grids first, then small. The first failed
    // write stops the loop, and files already written stay. Each orientation adds 15 animations,
    // so the triangle files hold 30, right-pointing first.
    for (Size size : {Size::Full, Size::Small}) {
        for (const GridShape& grid : kGrids) {
            ClipWriter writer;
            AddOrientation(writer, grid, true, size);
            if (grid.triangle)
                AddOrientation(writer, grid, false, size);
            const std::string name = std::string("clp/") + grid.name +
                                     (size == Size::Full ? "_color.clp" : "_small.clp");
            if (!output.Write(writer, name))
                return false;
        }
    }
    return true;
}
