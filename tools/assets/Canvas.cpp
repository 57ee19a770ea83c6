// Colours, paints and polygons, and the canvas's anti-aliased filling, bevels, lines and text.
#include "tools/assets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "ui/OBitmap.h"
#include "ui/TextStyle.h"

namespace {

constexpr int kSamples = 4; // per axis: 16 samples a pixel
constexpr float kPi = 3.14159265f;

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

struct Bounds {
    float left, top, right, bottom;
};

// Starts from inverted extremes, so an empty polygon gives inverted bounds. Every caller first
// returns on fewer than three points.
Bounds BoundsOf(const Polygon& polygon)
{
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : polygon) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Projects the point onto the segment and clamps the parameter to 0..1, so past either end the
// distance is to that endpoint. This gives Line its round ends. A zero-length segment measures
// from a.
float SegmentDistance(Point a, Point b, float x, float y)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
    t = Clamp01(t);
    const float px = a.x + t * dx - x, py = a.y + t * dy - y;
    return std::sqrt(px * px + py * py);
}

} // namespace

// For example, 0x336699 gives (51, 102, 153).
Rgb Hex(int rgb)
{
    return {static_cast<float>((rgb >> 16) & 255), static_cast<float>((rgb >> 8) & 255), static_cast<float>(rgb & 255)};
}

// Each channel is clamped to 0..255 before rounding: 255.6 gives 255, and -3 gives 0.
int ToHex(Rgb c)
{
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// t is not clamped, so values outside 0..1 extrapolate beyond a or b.
Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, float amount)
{
    return Mix(c, Rgb{255, 255, 255}, amount);
}
Rgb Darker(Rgb c, float amount)
{
    return Mix(c, Rgb{0, 0, 0}, amount);
}
float Luma(Rgb c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Paint Solid(Rgb colour)
{
    return [colour](float, float) { return colour; };
}

// y is clamped to the band, so points above top get top_colour and points below bottom get
// bottom_colour. If bottom is not below top, the result is top_colour everywhere. With top 0 and
// bottom 28, y = 14 gives the halfway mix.
Paint VerticalGradient(float top, float bottom, Rgb top_colour, Rgb bottom_colour)
{
    return [=](float, float y) {
        const float t = bottom > top ? Clamp01((y - top) / (bottom - top)) : 0.0f;
        return Mix(top_colour, bottom_colour, t);
    };
}

Polygon RectPolygon(float left, float top, float right, float bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Each corner adds a quarter arc of 7 points at 15-degree steps, 28 points in all. It starts at
// the top of the top-right arc and runs clockwise on screen (y down). Straight edges join one
// arc's last point to the next arc's first.
Polygon RoundRectPolygon(float left, float top, float right, float bottom, float radius)
{
    Polygon polygon;
    const Point centres[4] = {{right - radius, top + radius},
                              {right - radius, bottom - radius},
                              {left + radius, bottom - radius},
                              {left + radius, top + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 6; ++step) {
            const float angle = (-90.0f + 90.0f * corner + 15.0f * step) * kPi / 180.0f;
            polygon.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return polygon;
}

// Angles start at start_degrees and grow from +x towards +y, which is clockwise on screen.
Polygon RegularPolygon(float cx, float cy, float radius, int sides, float start_degrees)
{
    Polygon polygon;
    for (int i = 0; i < sides; ++i) {
        const float angle = (start_degrees + 360.0f * i / sides) * kPi / 180.0f;
        polygon.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return polygon;
}

Polygon Offset(const Polygon& polygon, float dx, float dy)
{
    Polygon moved = polygon;
    for (Point& p : moved) {
        p.x += dx;
        p.y += dy;
    }
    return moved;
}

// With factor 0.5 about (10, 10), the point (20, 10) moves to (15, 10).
Polygon ScaledAbout(const Polygon& polygon, float cx, float cy, float factor)
{
    Polygon scaled = polygon;
    for (Point& p : scaled) {
        p.x = cx + (p.x - cx) * factor;
        p.y = cy + (p.y - cy) * factor;
    }
    return scaled;
}

// Uses the even-odd crossing test, counting edges that cross the point's row to its right. The
// half-open comparison of a.y and b.y counts a shared vertex once and skips horizontal edges, so
// the division never has a zero denominator. An empty polygon runs no iterations and is outside.
bool InsidePolygon(const Polygon& polygon, float x, float y)
{
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Negative sizes become 0. Pixels are value-initialised to transparent black.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_))
{}

Rgb Canvas::ColourAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    const Pixel& p = pixels_[static_cast<size_t>(y) * width_ + x];
    return {p.r, p.g, p.b};
}

float Canvas::AlphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x].a;
}

// Non-premultiplied "over" compositing. The output alpha is alpha + old·(1 − alpha), and the
// colour is the alpha-weighted mix divided by it. For example, 50% red over opaque blue gives
// alpha 1 and colour (127.5, 0, 127.5). Coverage above 1 is capped.
void Canvas::Blend(int x, int y, Rgb c, float alpha)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0)
        return;
    alpha = std::min(alpha, 1.0f);
    Pixel& p = pixels_[static_cast<size_t>(y) * width_ + x];
    const float out = alpha + p.a * (1 - alpha);
    if (out <= 0)
        return;
    const float keep = p.a * (1 - alpha);
    p.r = (c.r * alpha + p.r * keep) / out;
    p.g = (c.g * alpha + p.g * keep) / out;
    p.b = (c.b * alpha + p.b * keep) / out;
    p.a = out;
}

// Replaces the pixel outright, without compositing.
void Canvas::SetPixel(int x, int y, Rgb c, float alpha)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Pixel{c.r, c.g, c.b, Clamp01(alpha)};
}

void Canvas::Fill(Rgb colour, float alpha)
{
    for (Pixel& p : pixels_)
        p = Pixel{colour.r, colour.g, colour.b, alpha};
}

// Samples the paint at each pixel centre and writes it fully opaque, discarding what was there.
void Canvas::FillPaint(const Paint& paint)
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, paint(x + 0.5f, y + 0.5f), 1.0f);
}

// Scans the box, widened by one pixel on the right and bottom and clipped to the canvas, taking
// 4x4 samples in each pixel. Colour is averaged only over samples inside the shape, so partly
// covered edge pixels keep the shape's colour rather than fading to black. Coverage is hits / 16
// times alpha: 8 inside samples blend at half alpha.
template <class Inside, class PaintAt>
void Canvas::Cover(float left, float top, float right, float bottom, Inside inside, PaintAt paint, float alpha)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = x + (sx + 0.5f) / kSamples;
                    const float py = y + (sy + 0.5f) / kSamples;
                    if (!inside(px, py))
                        continue;
                    const Rgb c = paint(px, py);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++hits;
                }
            }
            if (hits == 0)
                continue;
            Blend(x, y, Rgb{r / hits, g / hits, b / hits}, alpha * hits / (kSamples * kSamples));
        }
    }
}

// Fewer than three points draws nothing.
void Canvas::FillPolygon(const Polygon& polygon, const Paint& paint, float alpha)
{
    if (polygon.size() < 3)
        return;
    const Bounds b = BoundsOf(polygon);
    Cover(
        b.left, b.top, b.right, b.bottom, [&](float x, float y) { return InsidePolygon(polygon, x, y); }, paint, alpha);
}

void Canvas::FillPolygon(const Polygon& polygon, Rgb colour, float alpha)
{
    FillPolygon(polygon, Solid(colour), alpha);
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgb colour, float alpha)
{
    Cover(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; },
        [&](float, float) { return colour; }, alpha);
}

// Covers the band between radius − thickness (floored at 0) and radius. A thickness at or above
// the radius fills the whole disc.
void Canvas::Ring(float cx, float cy, float radius, float thickness, Rgb colour, float alpha)
{
    const float inner = std::max(radius - thickness, 0.0f);
    Cover(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [&](float x, float y) {
            const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 <= radius * radius && d2 >= inner * inner;
        },
        [&](float, float) { return colour; }, alpha);
}

void Canvas::Line(Point a, Point b, float thickness, Rgb colour, float alpha)
{
    // The box grows by half the thickness on each side so the round ends fit inside it.
    const float half = thickness / 2;
    Cover(
        std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half, std::max(a.y, b.y) + half,
        [&](float x, float y) { return SegmentDistance(a, b, x, y) <= half; }, [&](float, float) { return colour; },
        alpha);
}

// The signed shoelace area picks the winding. Multiplying by it makes each edge's outward normal
// independent of point order. For each sample, the nearest edge decides facing: the dot of its
// normal with the light. Within width pixels, the weight falls linearly from strength at the edge
// to 0. Facing edges are lightened by up to 0.85·weight and the others darkened by up to
// 0.7·weight. The top edge of a RectPolygon has facing 0.707: at 1 pixel with width 3 and strength
// 0.8, it is lightened by about 0.32.
void Canvas::BevelPolygon(const Polygon& polygon, const Paint& paint, float width, float strength)
{
    if (polygon.size() < 3)
        return;
    const Bounds bounds = BoundsOf(polygon);
    // Light from the top left: an edge whose outward normal points there is lit.
    const float light_x = -0.7071f, light_y = -0.7071f;
    float area = 0; // sign tells the winding, so outward normals point the right way
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    const float winding = area >= 0 ? 1.0f : -1.0f;
    auto shaded = [&](float x, float y) {
        Rgb base = paint(x, y);
        float best = 1e9f;
        float facing = 0;
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const float d = SegmentDistance(polygon[j], polygon[i], x, y);
            if (d < best) {
                best = d;
                const float ex = polygon[i].x - polygon[j].x, ey = polygon[i].y - polygon[j].y;
                const float length = std::sqrt(ex * ex + ey * ey);
                if (length > 0)
                    facing = (ey * light_x - ex * light_y) * winding / length;
            }
        }
        if (best >= width)
            return base;
        const float weight = (1.0f - best / width) * strength;
        // A negative strength makes the weight negative, which darkens lit edges and lightens
        // shaded ones.
        return facing >= 0 ? Lighter(base, weight * facing * 0.85f) : Darker(base, -weight * facing * 0.7f);
    };
    Cover(
        bounds.left, bounds.top, bounds.right, bounds.bottom,
        [&](float x, float y) { return InsidePolygon(polygon, x, y); }, shaded, 1.0f);
}

// Only samples inside the polygon and within thickness of some edge are covered, so the band never
// spills outside the shape.
void Canvas::OutlinePolygon(const Polygon& polygon, float thickness, Rgb colour, float alpha)
{
    if (polygon.size() < 3)
        return;
    const Bounds b = BoundsOf(polygon);
    Cover(
        b.left, b.top, b.right, b.bottom,
        [&](float x, float y) {
            if (!InsidePolygon(polygon, x, y))
                return false;
            for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
                if (SegmentDistance(polygon[j], polygon[i], x, y) <= thickness)
                    return true;
            return false;
        },
        [&](float, float) { return colour; }, alpha);
}

// Swaps the shared current_text_style to the look, measures through a 1x1 OBitmap, and restores
// the saved style. A failed measure gives 0 x 0.
void Canvas::MeasureText(const std::string& text, const TextLook& look, int& width, int& height)
{
    const TextStyle saved = current_text_style;
    current_text_style.face = look.face;
    current_text_style.size = look.size;
    current_text_style.style = look.style;
    OBitmap probe(1, 1);
    width = height = 0;
    if (!probe.MeasureText(text, width, height))
        width = height = 0;
    current_text_style = saved;
}

// Renders the text white on black in a mask, using the program's renderer. The green byte of each
// mask pixel is read as coverage and blended in the colour. The position is rounded to whole
// pixels, and text that measures empty draws nothing.
void Canvas::Text(const std::string& text, float x, float y, const TextLook& look, Rgb colour, float alpha)
{
    int w = 0, h = 0;
    MeasureText(text, look, w, h);
    if (w <= 0 || h <= 0)
        return;
    // White glyphs on black give the coverage; the colour is then laid on by that coverage.
    const TextStyle saved = current_text_style;
    current_text_style = TextStyle{0xFFFFFF, 0x000000, look.style, look.size, look.face};
    OBitmap mask;
    mask.Create(w, h, 0x000000);
    mask.DrawText(text, 0, 0);
    current_text_style = saved;
    const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const float coverage = ((mask.PixelAt(col, row) >> 8) & 255) / 255.0f;
            if (coverage > 0)
                Blend(ix + col, iy + row, colour, coverage * alpha);
        }
}

void Canvas::TextCentred(const std::string& text, float cx, float cy, const TextLook& look, Rgb colour, bool shadow)
{
    int w = 0, h = 0;
    MeasureText(text, look, w, h);
    // The top left is rounded so glyphs land on whole pixels and stay sharp.
    const float x = std::round(cx - w / 2.0f), y = std::round(cy - h / 2.0f);
    if (shadow) {
        // The shadow is two black passes, at (2, 2) with 0.35 and at (1, 1) with 0.25, drawn
        // before the text so the text covers them.
        Text(text, x + 2, y + 2, look, Rgb{0, 0, 0}, 0.35f);
        Text(text, x + 1, y + 1, look, Rgb{0, 0, 0}, 0.25f);
    }
    Text(text, x, y, look, colour);
}

// Skips fully transparent source pixels. Blend clips anything that falls outside this canvas.
void Canvas::Draw(const Canvas& source, int x, int y, float alpha)
{
    for (int row = 0; row < source.height_; ++row)
        for (int col = 0; col < source.width_; ++col) {
            const Pixel& p = source.pixels_[static_cast<size_t>(row) * source.width_ + col];
            if (p.a > 0)
                Blend(x + col, y + row, Rgb{p.r, p.g, p.b}, p.a * alpha);
        }
}

void Canvas::Fade(float factor)
{
    for (Pixel& p : pixels_)
        p.a = Clamp01(p.a * factor);
}

// Each output pixel averages its up to four source pixels weighted by alpha, so transparent
// neighbours do not pull the colour towards black. Alpha is always divided by 4: a width of 5
// halves to 3, and the last column reads one source pixel, giving at most 0.5 alpha.
Canvas Canvas::Half() const
{
    Canvas half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y)
        for (int x = 0; x < half.width_; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    if (sx >= width_ || sy >= height_)
                        continue;
                    const Pixel& p = pixels_[static_cast<size_t>(sy) * width_ + sx];
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            if (a > 0)
                half.SetPixel(x, y, Rgb{r / a, g / a, b / a}, a / 4);
        }
    return half;
}

// Maps each destination pixel centre back to the source by dividing its offset from the centre by
// factor, then blends the 2x2 neighbours bilinearly, weighted by alpha. Positions off the source
// count as transparent. With factor 2 and width 10, x = 7 samples source x 5.75 (x0 = 5, fx =
// 0.75). Factors of 0.01 or less give an empty canvas.
Canvas Canvas::ScaledAboutCentre(float factor) const
{
    Canvas scaled(width_, height_);
    if (factor <= 0.01f)
        return scaled;
    const float cx = width_ / 2.0f, cy = height_ / 2.0f;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float sx = cx + (x + 0.5f - cx) / factor - 0.5f;
            const float sy = cy + (y + 0.5f - cy) / factor - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                    const float pa = AlphaAt(x0 + dx, y0 + dy) * w;
                    const Rgb c = ColourAt(x0 + dx, y0 + dy);
                    r += c.r * pa;
                    g += c.g * pa;
                    b += c.b * pa;
                    a += pa;
                }
            if (a > 0)
                scaled.SetPixel(x, y, Rgb{r / a, g / a, b / a}, a);
        }
    return scaled;
}
