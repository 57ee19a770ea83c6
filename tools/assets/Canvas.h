// A floating-point RGBA drawing surface with anti-aliased shapes, bevels, gradients and text, on
// which the asset generator paints every picture before it becomes a clip image.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A colour with channels 0..255 as floats, so shading can mix without rounding steps.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

Rgb Hex(int rgb);                      // from 0xRRGGBB
int ToHex(Rgb colour);                 // to 0xRRGGBB, rounded and clamped
Rgb Mix(Rgb a, Rgb b, float t);        // t = 0 gives a, 1 gives b
Rgb Lighter(Rgb colour, float amount); // towards white by amount 0..1
Rgb Darker(Rgb colour, float amount);  // towards black by amount 0..1
float Luma(Rgb colour);                // perceived lightness 0..255

struct Point {
    float x = 0;
    float y = 0;
};
using Polygon = std::vector<Point>;

// Returns the colour painted at a point; lets shapes carry gradients.
using Paint = std::function<Rgb(float x, float y)>;
Paint Solid(Rgb colour);
Paint VerticalGradient(float top, float bottom, Rgb top_colour, Rgb bottom_colour);

// Shape outlines used by every part of the generator.
Polygon RectPolygon(float left, float top, float right, float bottom);
Polygon RoundRectPolygon(float left, float top, float right, float bottom, float radius);
Polygon RegularPolygon(float cx, float cy, float radius, int sides, float start_degrees);
Polygon Offset(const Polygon& polygon, float dx, float dy);
Polygon ScaledAbout(const Polygon& polygon, float cx, float cy, float factor);

struct TextLook {
    std::string face = "Arial";
    int size = 12; // points at 96 dots per inch, as the program renders them
    int style = 0; // TextStyle bits: 1 bold, 2 italic, 4 underline
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height); // fully transparent

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Colour and coverage 0..1 of a pixel; nothing outside the canvas.
    Rgb ColourAt(int x, int y) const;
    float AlphaAt(int x, int y) const;
    // Lays colour over the pixel with the given coverage ("over" compositing).
    void Blend(int x, int y, Rgb colour, float alpha);
    void SetPixel(int x, int y, Rgb colour, float alpha);

    void Fill(Rgb colour, float alpha = 1.0f);
    void FillPaint(const Paint& paint);

    // Anti-aliased shapes, sampled 4 x 4 per pixel. alpha scales the coverage.
    void FillPolygon(const Polygon& polygon, const Paint& paint, float alpha = 1.0f);
    void FillPolygon(const Polygon& polygon, Rgb colour, float alpha = 1.0f);
    void FillCircle(float cx, float cy, float radius, Rgb colour, float alpha = 1.0f);
    void Ring(float cx, float cy, float radius, float thickness, Rgb colour, float alpha = 1.0f);
    // A line of the given thickness with round ends.
    void Line(Point a, Point b, float thickness, Rgb colour, float alpha = 1.0f);
    // Fills the polygon with a bevel: within width pixels of an edge the paint is lit or shaded by
    // how that edge faces the light from the top left (strength 0..1).
    void BevelPolygon(const Polygon& polygon, const Paint& paint, float width, float strength);
    // An outline of the given thickness just inside the polygon.
    void OutlinePolygon(const Polygon& polygon, float thickness, Rgb colour, float alpha = 1.0f);

    // Text through the program's own font rendering; (x, y) is the top left of the text box.
    void Text(const std::string& text, float x, float y, const TextLook& look, Rgb colour, float alpha = 1.0f);
    // Text centred on (cx, cy), optionally with a soft shadow offset by (2, 2).
    void TextCentred(const std::string& text, float cx, float cy, const TextLook& look, Rgb colour,
                     bool shadow = false);
    static void MeasureText(const std::string& text, const TextLook& look, int& width, int& height);

    // Composites another canvas with its top left at (x, y).
    void Draw(const Canvas& source, int x, int y, float alpha = 1.0f);
    // Every alpha multiplied by factor.
    void Fade(float factor);
    // Box-filtered to half size (odd sizes round up).
    Canvas Half() const;
    // A copy scaled by factor about the canvas centre, sampled bilinearly.
    Canvas ScaledAboutCentre(float factor) const;

private:
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0; // colour not premultiplied
    };
    template <class Inside, class PaintAt>
    void Cover(float left, float top, float right, float bottom, Inside inside, PaintAt paint, float alpha);
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Inside test and nearest-edge query of a polygon (even-odd rule).
bool InsidePolygon(const Polygon& polygon, float x, float y);
