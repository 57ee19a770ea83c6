// Bitmaps: clipping, the four blit paths, colour keys, shared stores and text.
#include <gtest/gtest.h>

#include <climits>

#include "kit/ProcessValuesGuard.h"
#include "platform/TextRaster.h"
#include "ui/OBitmap.h"
#include "ui/TextStyle.h"

namespace {

// A source whose pixel (x, y) is 0x00yyxx, so every drawn pixel says where it came from.
OBitmap Numbered(int width, int height)
{
    OBitmap b;
    EXPECT_TRUE(b.Create(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.SetPixel(x, y, (y << 8) | x);
    return b;
}

// Counts destination pixels that are no longer the given colour.
int Changed(const OBitmap& b, int colour)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += b.PixelAt(x, y) != colour;
    return n;
}

// Every destination starts filled with this colour, so Changed counts exactly the pixels that a
// call wrote.
constexpr int kBackground = 0x123456;

} // namespace

TEST(BitmapStore, RowsAreStridedWithASpareRow)
{
    // The stride is width times 3 bytes, rounded up to a multiple of 4: 5 pixels take 15 bytes and
    // round up to 16, 4 pixels take exactly 12, and 800 pixels take 2400.
    for (auto [width, stride] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {800, 2400}}) {
        OBitmap b(width, 3);
        EXPECT_EQ(b.Stride(), stride) << width;
        // A bitmap built from a size alone starts white.
        EXPECT_EQ(b.PixelAt(width - 1, 2), 0xFFFFFF);
        // The spare row after the last is there and never filled.
        EXPECT_EQ(b.Row(3)[0], 0);
    }
    OBitmap b(2, 1);
    b.SetPixel(1, 0, 0xAABBCC);
    // The pixel at x = 1 starts at byte 3 and stores blue, green, red, so byte 3 is 0xCC and byte
    // 5 is 0xAA.
    EXPECT_EQ(b.Row(0)[3], 0xCC); // blue first
    EXPECT_EQ(b.Row(0)[5], 0xAA);
}

TEST(BitmapStore, CreateRefusesSizesItCannotHold)
{
    OBitmap b(4, 4);
    // Sides of zero or less are refused, and so are sizes whose byte count cannot be held: 100000
    // by 100000 would need 3e10 bytes. A refused Create also drops the 4x4 store the bitmap had
    // before.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {INT_MAX, INT_MAX}, {100000, 100000}}) {
        EXPECT_FALSE(b.Create(w, h, 0)) << w << "x" << h;
        EXPECT_FALSE(b.HasPixels());
        EXPECT_EQ(b.Pixels(), nullptr);
    }
    EXPECT_TRUE(b.Create(3, 2, 0x010203));
    EXPECT_EQ(b.fill_colour, 0x010203);
    EXPECT_EQ(b.PixelAt(2, 1), 0x010203);
    b.fill_colour = 0x777777;
    EXPECT_TRUE(b.Create(3, 2)); // -1 keeps fill_colour and leaves zeros
    EXPECT_EQ(b.fill_colour, 0x777777);
    EXPECT_EQ(b.PixelAt(2, 1), 0);
}

TEST(BitmapStore, CopiesShareAndOutliveEachOther)
{
    auto original = std::make_unique<OBitmap>(10, 10);
    original->offset_x = 3;
    original->offset_y = 4;
    original->translucency = 50;
    original->colour_key = 0xFF00FF;
    original->fill_colour = 0x111111;
    original->command = 7;
    OBitmap copy(*original);
    // ShareCount counts the other bitmaps holding the same store: each of the two reports 1 here,
    // and the survivor reports 0 after the reset.
    EXPECT_EQ(original->ShareCount(), 1);
    EXPECT_EQ(copy.ShareCount(), 1);
    EXPECT_EQ(copy.Pixels(), original->Pixels());
    EXPECT_EQ(copy.offset_x, 3);
    EXPECT_EQ(copy.offset_y, 4);
    EXPECT_EQ(copy.translucency, 50);
    EXPECT_EQ(copy.colour_key, 0xFF00FF);
    EXPECT_EQ(copy.fill_colour, 0xFFFFFF); // not copied
    // The command is not carried over either; the copy starts at 0.
    EXPECT_EQ(copy.command, 0);

    original.reset();
    EXPECT_EQ(copy.ShareCount(), 0);
    copy.SetPixel(9, 9, 0x00FF00);
    EXPECT_EQ(copy.PixelAt(9, 9), 0x00FF00);
    OBitmap target(10, 10);
    // Translucency and key came over from the original; clearing them makes the blit copy the
    // pixel unchanged.
    copy.translucency = 0;
    copy.colour_key = -1;
    target.Blit(&copy, 0, 0);
    EXPECT_EQ(target.PixelAt(9, 9), 0x00FF00);

    // Create detaches only this bitmap.
    OBitmap second(copy);
    ASSERT_TRUE(second.Create(2, 2, 0));
    EXPECT_EQ(copy.ShareCount(), 0);
    EXPECT_EQ(copy.PixelAt(9, 9), 0x00FF00);
}

TEST(BitmapFill, ClipsToTheBitmap)
{
    struct Case {
        Rect rect;
        int changed;
    };
    // A Rect is left, top, right, bottom, with right and bottom exclusive: {-5, -5, 2, 3} clips to
    // x 0..1 and y 0..2, which is 2 by 3 = 6 pixels, while the INT_MIN to INT_MAX case covers all
    // 100 pixels without overflow.
    const Case cases[] = {
        {{-5, -5, 2, 3}, 6}, // clipped at the top-left
        {{8, 8, 20, 20}, 4}, // clipped at the bottom-right
        {{2, 2, 2, 9}, 0},   // empty width
        {{5, 5, 3, 3}, 0},   // right before left
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 100},
        {{20, 0, 30, 10}, 0}, // entirely outside
    };
    for (const Case& c : cases) {
        OBitmap b;
        ASSERT_TRUE(b.Create(10, 10, kBackground));
        b.fill_colour = 0xABCDEF;
        b.Fill(c.rect);
        EXPECT_EQ(Changed(b, kBackground), c.changed) << c.rect.left << "," << c.rect.right;
    }
    // Fill on a bitmap that has no pixels must return without writing anything.
    OBitmap none;
    none.Fill();
    none.Fill(Rect{0, 0, 5, 5});
}

TEST(BitmapBlit, ClipsAtEveryEdge)
{
    OBitmap src = Numbered(30, 8);
    OBitmap dst;
    ASSERT_TRUE(dst.Create(40, 20, kBackground));

    // Placing the source at x = -10 drops its first 10 columns: destination x 0 gets source x 10,
    // and only 20 columns by 8 rows land.
    dst.Blit(&src, -10, 0);
    EXPECT_EQ(dst.PixelAt(0, 0), 10);
    EXPECT_EQ(dst.PixelAt(19, 7), (7 << 8) | 29);
    EXPECT_EQ(dst.PixelAt(20, 0), kBackground);
    EXPECT_EQ(Changed(dst, kBackground), 20 * 8);

    dst.Fill();
    dst.fill_colour = kBackground;
    // Restoring the whole background lets the next six blits, each wholly outside the destination,
    // be checked to change nothing, including the extreme coordinates whose clipping arithmetic
    // must not wrap.
    dst.Fill();
    dst.Blit(&src, 40, 0); // x = width
    dst.Blit(&src, 0, 20); // y = height
    dst.Blit(&src, -30, 0);
    dst.Blit(&src, 0, -8);
    dst.Blit(&src, INT_MIN, INT_MIN);
    dst.Blit(&src, INT_MAX, 0);
    EXPECT_EQ(Changed(dst, kBackground), 0);

    // Only column 39 and rows 15..19 lie inside, so 1 by 5 pixels land, showing source pixels (0,
    // 0) through (0, 4).
    dst.Blit(&src, 39, 15); // x = width - 1: one column, clipped at the bottom too
    EXPECT_EQ(Changed(dst, kBackground), 5);
    EXPECT_EQ(dst.PixelAt(39, 15), 0);
    EXPECT_EQ(dst.PixelAt(39, 19), 4 << 8);
}

TEST(BitmapBlit, SourceRectangleSelectsAndClips)
{
    OBitmap src = Numbered(30, 30);
    OBitmap dst;
    ASSERT_TRUE(dst.Create(40, 40, kBackground));

    // These four rectangles are empty or lie wholly off the source: zero width, zero height, right
    // before left, and one starting at the source's right edge, x = 30.
    for (Rect empty : {Rect{5, 5, 5, 20}, Rect{5, 5, 20, 5}, Rect{10, 0, 4, 10}, Rect{30, 0, 40, 10}}) {
        dst.Blit(&src, 0, 0, empty);
        EXPECT_EQ(Changed(dst, kBackground), 0);
    }

    // The rectangle keeps source coordinates: its pixel (u, v) lands at (u + x, v + y).
    dst.Blit(&src, 2, 3, Rect{4, 5, 6, 8});
    // Rect {4, 5, 6, 8} is 2 wide and 3 tall; its pixel (4, 5) lands at (6, 8) and its pixel (5,
    // 7) lands at (7, 10).
    EXPECT_EQ(Changed(dst, kBackground), 2 * 3);
    EXPECT_EQ(dst.PixelAt(6, 8), (5 << 8) | 4);
    EXPECT_EQ(dst.PixelAt(7, 10), (7 << 8) | 5);

    // A rectangle reaching past the source is cut at the source's edge.
    dst.Fill();
    // The rectangle is cut to x 0..29 and y 25..29, which is 30 by 5 pixels, and each lands at its
    // own source coordinates because x and y are 0.
    dst.Blit(&src, 0, 0, Rect{-5, 25, 100, 100});
    EXPECT_EQ(Changed(dst, kBackground), 30 * 5);
}

TEST(BitmapBlit, WithoutPixelsNothingHappens)
{
    OBitmap none;
    OBitmap dst;
    ASSERT_TRUE(dst.Create(5, 5, kBackground));
    // A source without pixels, a null source, and a destination without pixels each leave the
    // destination untouched.
    dst.Blit(&none, 0, 0);
    dst.Blit(nullptr, 0, 0);
    OBitmap src(5, 5);
    none.Blit(&src, 0, 0);
    EXPECT_EQ(Changed(dst, kBackground), 0);
    // A bitmap without pixels has no corner pixel to read, so asking for -1 leaves the key at -1.
    none.SetColourKey(-1);
    EXPECT_EQ(none.colour_key, -1);
}

TEST(BitmapBlit, TransparencyPlaneBlendsAndIgnoresKeyAndTranslucency)
{
    OBitmap src;
    // With a plane, 0 draws the source pixel fully, 255 keeps the destination, and 128 blends
    // halfway, even though the key matches every pixel and translucency 256 would otherwise paint
    // a silhouette.
    ASSERT_TRUE(src.Create(3, 1, 0xC8C8C8)); // every channel 200
    ASSERT_TRUE(src.CreatePlane());
    src.Plane()[0] = 0;
    src.Plane()[1] = 128;
    src.Plane()[2] = 255;
    src.colour_key = 0xC8C8C8;
    src.translucency = 256;
    OBitmap dst;
    ASSERT_TRUE(dst.Create(3, 1, 0x0A0A0A)); // every channel 10
    dst.Blit(&src, 0, 0);
    EXPECT_EQ(dst.PixelAt(0, 0), 0xC8C8C8);
    EXPECT_EQ(dst.PixelAt(1, 0), 0x696969); // 200 + floor(-190 * 128 / 256) = 105
    EXPECT_EQ(dst.PixelAt(2, 0), 0x0A0A0A);
}

TEST(BitmapBlit, BlendFloorsTowardsMinusInfinity)
{
    // Negative products floor rather than truncate: 200 over 10 at 255 is 200 + floor(-189.3) = 10
    // (truncating would give 11), and the result never leaves the range between s and d.
    struct Case {
        int s, d, t, result;
    };
    // Each case follows s + floor((d - s) * t / 256). For example, 200 over 10 at 1 gives 200 +
    // floor(-0.74) = 199, and 0 over 255 at 255 gives floor(254.004) = 254. The colours are single
    // bytes, so only the lowest channel is nonzero.
    for (Case c : {Case{200, 10, 1, 199}, Case{10, 200, 1, 10}, Case{200, 10, 255, 10}, Case{200, 10, 128, 105},
                   Case{0, 255, 255, 254}, Case{255, 0, 255, 0}}) {
        OBitmap src;
        ASSERT_TRUE(src.Create(1, 1, c.s));
        src.translucency = c.t;
        OBitmap dst;
        ASSERT_TRUE(dst.Create(1, 1, c.d));
        dst.Blit(&src, 0, 0);
        EXPECT_EQ(dst.PixelAt(0, 0), c.result) << c.s << " over " << c.d << " at " << c.t;
    }
}

TEST(BitmapBlit, ColourKeyFromTheTopLeftPixel)
{
    const int magenta = 0xFF00FF;
    OBitmap src;
    ASSERT_TRUE(src.Create(4, 4, magenta));
    src.SetPixel(1, 1, 0x112233);
    src.SetPixel(2, 2, 0xFE00FF); // near magenta is drawn
    // -1 takes the colour of pixel (0, 0), here magenta.
    src.SetColourKey(-1);
    EXPECT_EQ(src.colour_key, magenta);
    OBitmap dst;
    ASSERT_TRUE(dst.Create(4, 4, kBackground));
    dst.Blit(&src, 0, 0);
    // The key has to match exactly: 0xFE00FF differs by one bit and is still drawn, so only the
    // two non-key pixels change.
    EXPECT_EQ(Changed(dst, kBackground), 2);
    EXPECT_EQ(dst.PixelAt(1, 1), 0x112233);
    EXPECT_EQ(dst.PixelAt(2, 2), 0xFE00FF);

    src.SetColourKey(0x112233); // any other value is taken as it is
    EXPECT_EQ(src.colour_key, 0x112233);
}

TEST(BitmapBlit, NoKeyCopiesEveryPixel)
{
    // Numbered's pixel (0, 0) is 0 and is set to white here; with no key set, every pixel is
    // copied, white and zero included.
    OBitmap src = Numbered(6, 6);
    src.SetPixel(0, 0, 0xFFFFFF);
    OBitmap dst;
    ASSERT_TRUE(dst.Create(6, 6, kBackground));
    dst.Blit(&src, 0, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dst.PixelAt(x, y), src.PixelAt(x, y));
}

TEST(BitmapBlit, KeyWithBlendLeavesKeyedPixels)
{
    OBitmap src;
    ASSERT_TRUE(src.Create(2, 1, 0xC8C8C8));
    src.SetPixel(1, 0, 0xFF00FF);
    src.colour_key = 0xFF00FF;
    src.translucency = 128;
    OBitmap dst;
    ASSERT_TRUE(dst.Create(2, 1, 0x0A0A0A));
    // The keyed pixel keeps the destination, while the other is blended at 128: 200 + floor(-190 *
    // 128 / 256) = 105, which is 0x69 in each channel.
    dst.Blit(&src, 0, 0);
    EXPECT_EQ(dst.PixelAt(0, 0), 0x696969);
    EXPECT_EQ(dst.PixelAt(1, 0), 0x0A0A0A);
}

TEST(BitmapBlit, SilhouettePaintsTheDestinationFillColour)
{
    OBitmap src;
    ASSERT_TRUE(src.Create(3, 3, 0xFF00FF));
    src.SetPixel(1, 1, 0x123123);
    src.SetPixel(2, 1, 0x000000);
    src.colour_key = 0xFF00FF;
    src.fill_colour = 0x00FF00; // the source's own fill colour plays no part
    OBitmap dst;
    ASSERT_TRUE(dst.Create(3, 3, 0x445566));
    dst.fill_colour = 0xABCDEF;
    // At a translucency of 256 or above, every pixel that is not the key, black included, is
    // painted in the destination's fill colour, and the keyed pixels stay untouched.
    for (int t : {256, 1000}) {
        src.translucency = t;
        dst.Blit(&src, 0, 0);
        EXPECT_EQ(dst.PixelAt(1, 1), 0xABCDEF);
        EXPECT_EQ(dst.PixelAt(2, 1), 0xABCDEF);
        EXPECT_EQ(dst.PixelAt(0, 0), 0x445566);
        EXPECT_EQ(Changed(dst, 0x445566), 2);
    }
}

TEST(BitmapBlit, OntoItsOwnStoreReadsTheOriginalPixels)
{
    OBitmap b = Numbered(10, 10);
    // The copy shares b's store, so source and destination are the same memory; the shifted result
    // shows that each pixel is read before it is overwritten, and a smear would show it was not.
    OBitmap copy(b);
    b.Blit(&copy, 1, 1); // every pixel moves one down and right
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x)
            ASSERT_EQ(b.PixelAt(x, y), ((y - 1) << 8) | (x - 1)) << x << "," << y;
    // Pixel (0, 0) lies outside the shifted area and keeps its original value 0.
    EXPECT_EQ(b.PixelAt(0, 0), 0);
}

TEST(BitmapText, DrawsAndMeasuresWithTheCurrentStyle)
{
    ProcessValuesGuard values;
    // Starting from the default style keeps the widths below independent of any style set earlier.
    current_text_style = TextStyle{};
    OBitmap b;
    ASSERT_TRUE(b.Create(100, 30, 0x00FF00));
    b.DrawText("Hello", 5, 5);
    // The box is opaque white behind black glyphs.
    EXPECT_GT(Changed(b, 0x00FF00), 0);
    // The box starts at the given point, so its top-left pixel is the box's white.
    EXPECT_EQ(b.PixelAt(5, 5), 0xFFFFFF);
    EXPECT_EQ(b.PixelAt(0, 0), 0x00FF00);
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            dark += b.PixelAt(x, y) == 0;
    EXPECT_GT(dark, 5);

    int width = 0;
    int height = 0;
    ASSERT_TRUE(b.MeasureText("Hello", width, height));
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 40);
    EXPECT_GE(height, 13);
    EXPECT_LE(height, 17);
    // Only the box is drawn, so the number of changed pixels equals the measured width times
    // height; this ties MeasureText to what DrawText paints.
    EXPECT_EQ(Changed(b, 0x00FF00), width * height);

    int bold_width = 0;
    current_text_style.style = TextStyle::Bold;
    ASSERT_TRUE(b.MeasureText("Hello", bold_width, height));
    EXPECT_GT(bold_width, width);

    // Latin-1 bytes are characters, not broken UTF-8; the underlined box is still as measured.
    current_text_style.style = TextStyle::Underline | TextStyle::Italic;
    ASSERT_TRUE(b.MeasureText("caf\xE9", width, height));
    EXPECT_GT(width, 15);
    b.fill_colour = 0x00FF00;
    b.Fill();
    b.DrawText("caf\xE9", 0, 0);
    // After refilling, the underlined italic drawing still changes exactly the measured box.
    EXPECT_EQ(Changed(b, 0x00FF00), width * height);

    // Clipped at any edge; nothing without pixels.
    b.DrawText("Hello", -10, -5);
    b.DrawText("Hello", 95, 25);
    // Coordinates at the extremes must clip away without the position arithmetic wrapping back
    // into the bitmap.
    b.DrawText("Hello", INT_MAX, INT_MIN);
    OBitmap none;
    none.DrawText("Hello", 0, 0);
    // Measuring needs pixels: a bitmap without them reports failure.
    EXPECT_FALSE(none.MeasureText("Hello", width, height));
}

TEST(BitmapText, WindowsFamiliesResolveToLiberationFaces)
{
    // The two flags choose bold and italic, so true, true resolves to the BoldItalic file.
    const FontMatch serif = FindFontFile("Times New Roman", true, true);
    EXPECT_EQ(serif.family, "Liberation Serif");
    EXPECT_TRUE(serif.file.ends_with("LiberationSerif-BoldItalic.ttf")) << serif.file;
    const FontMatch sans = FindFontFile("Arial", false, false);
    EXPECT_EQ(sans.family, "Liberation Sans");
    EXPECT_TRUE(sans.file.ends_with("LiberationSans-Regular.ttf")) << sans.file;
}
