// The window's whole-number zoom: when it is chosen, and how coordinates and pixels cross it.
#include <gtest/gtest.h>

#include "platform/HeadlessPlatform.h"
#include "platform/ScaledPlatform.h"

namespace {

struct ScaleCase {
    int setting;
    int screen_width;
    int screen_height;
    float dpi;
    int expected;
};

TEST(ScaleChoice, FollowsTheSettingTheDesktopAndTheDensity)
{
    const ScaleCase cases[] = {
        // Automatic: both twice the window and dense enough.
        {0, 1920, 1080, 96, 1},  // an ordinary screen
        {0, 2400, 1800, 192, 2}, // exactly twice over at 192 dots an inch
        {0, 2400, 1800, 143, 1}, // large but not dense enough
        {0, 2400, 1800, 144, 2}, // the lowest density that scales
        {0, 1599, 1800, 192, 1}, // dense, one pixel too narrow for x2
        {0, 2400, 1199, 192, 1}, // dense, one pixel too low for x2
        {0, 3840, 2160, 192, 2}, // 4K at 192: x2 keeps the size of a standard screen
        {0, 3840, 2160, 288, 3}, // 4K at 288 dots: x3 fits (2400 x 1800)
        {0, 2560, 1600, 288, 2}, // wants x3 but only x2 fits
        {0, 7680, 4320, 600, 3}, // never beyond x3
        {0, 0, 0, 192, 1},       // desktop unknown
        {0, 2400, 1800, 0, 1},   // density unknown
        {7, 2400, 1800, 192, 2}, // a value out of range counts as automatic
        {-1, 1920, 1080, 96, 1},
        // Asked for: kept while the desktop holds it, else the largest that fits.
        {1, 3840, 2160, 288, 1},
        {2, 1920, 1080, 96, 1}, // x2 would not fit 1080 rows
        {2, 1920, 1200, 96, 2}, // density does not matter when asked
        {3, 2400, 1800, 96, 3},
        {3, 2000, 1500, 96, 2},
        {3, 0, 0, 0, 3}, // desktop unknown: as asked
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(ChooseScale(c.setting, c.screen_width, c.screen_height, c.dpi, 800, 600), c.expected)
            << "setting " << c.setting << ", " << c.screen_width << " x " << c.screen_height << " at " << c.dpi;
}

class ScaledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        real.screen_width = 2400;
        real.screen_height = 1800;
        ASSERT_TRUE(zoomed.CreateWindow("t", 800, 600, 0x000000));
    }
    HeadlessPlatform real;
    ScaledPlatform zoomed{real, 2};
};

TEST_F(ScaledWindow, SizesAndPositionsAreMultiplied)
{
    EXPECT_EQ(real.window_width, 1600);
    EXPECT_EQ(real.window_height, 1200);
    int width = 0;
    int height = 0;
    zoomed.GetClientSize(width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    zoomed.GetScreenSize(width, height);
    EXPECT_EQ(width, 1200);
    EXPECT_EQ(height, 900);
    // Centred in the program's pixels is centred on the real desktop.
    zoomed.MoveWindow((1200 - 800) / 2, (900 - 600) / 2, 800, 600);
    EXPECT_EQ(real.window_x, 400);
    EXPECT_EQ(real.window_y, 300);
    EXPECT_EQ(real.window_width, 1600);
}

TEST_F(ScaledWindow, PointerCoordinatesAreDividedRoundingDown)
{
    // Pairs of real and program coordinates, left of and above the window too (a held button).
    const int pairs[][2] = {{0, 0}, {1, 0}, {2, 1}, {1599, 799}, {1600, 800}, {-1, -1}, {-2, -1}, {-3, -2}};
    for (const auto& pair : pairs) {
        real.Inject(PlatformEventKind::LButtonDown, 0, pair[0], pair[0] + 1);
        PlatformEvent event;
        ASSERT_TRUE(zoomed.PollEvent(event));
        EXPECT_EQ(event.x, pair[1]) << pair[0];
        EXPECT_EQ(event.y, zoomed.ToProgram(pair[0] + 1));
        real.cursor_x = pair[0];
        int x = 0;
        int y = 0;
        zoomed.GetCursorPos(x, y);
        EXPECT_EQ(x, pair[1]) << pair[0];
    }
    // Every pointer event is mapped, through both ways of taking it; key codes are not.
    real.Inject(PlatformEventKind::MouseMove, 0, 301, 41);
    real.Inject(PlatformEventKind::RButtonUp, 0, 9, 9);
    real.Inject(PlatformEventKind::KeyDown, 37, 0, 0);
    PlatformEvent event;
    ASSERT_TRUE(zoomed.WaitEvent(event, 0));
    EXPECT_EQ(event.x, 150);
    EXPECT_EQ(event.y, 20);
    ASSERT_TRUE(zoomed.PollEvent(event));
    EXPECT_EQ(event.x, 4);
    ASSERT_TRUE(zoomed.PollEvent(event));
    EXPECT_EQ(event.code, 37);
}

TEST_F(ScaledWindow, PostedEventsComeBackUnchanged)
{
    zoomed.PostEvent({PlatformEventKind::LButtonUp, 0, 101, 51});
    PlatformEvent event;
    ASSERT_TRUE(zoomed.WaitEvent(event, 0));
    EXPECT_EQ(event.kind, PlatformEventKind::LButtonUp);
    EXPECT_EQ(event.x, 101);
    EXPECT_EQ(event.y, 51);
    EXPECT_FALSE(zoomed.PollEvent(event));
}

TEST_F(ScaledWindow, ABlitFillsOnlyItsRectangleBlownUp)
{
    // A 4 x 3 buffer of distinct colours; its pixels (1, 1) and (2, 1) go to (9, 19) and (10, 19).
    uint8_t pixels[3][4 * 3];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            pixels[row][column * 3] = static_cast<uint8_t>(column);  // blue
            pixels[row][column * 3 + 1] = static_cast<uint8_t>(row); // green
            pixels[row][column * 3 + 2] = 0x80;                      // red
        }
    zoomed.BlitToWindow(&pixels[0][0], 4 * 3, 4, 3, 9, 19, 1, 1, 2, 1);
    EXPECT_EQ(real.blit_count, 1);
    for (int y = 36; y < 44; ++y)
        for (int x = 18; x < 26; ++x) {
            const bool inside = x >= 18 && x < 22 && y >= 38 && y < 40;
            const int expected = inside ? 0x800100 | (1 + (x - 18) / 2) : 0x000000;
            EXPECT_EQ(real.PixelAt(x, y), expected) << x << ", " << y;
        }
    // A rectangle reaching past the buffer is cut to it before it is blown up.
    zoomed.BlitToWindow(&pixels[0][0], 4 * 3, 4, 3, 0, 0, 3, 2, 5, 5);
    EXPECT_EQ(real.PixelAt(0, 0), 0x800203);
    EXPECT_EQ(real.PixelAt(1, 1), 0x800203);
    EXPECT_EQ(real.PixelAt(2, 0), 0x000000);
    EXPECT_EQ(real.PixelAt(0, 2), 0x000000);
}

TEST(ScaledPlatform, AtOneEverythingPassesUnchanged)
{
    HeadlessPlatform real;
    ScaledPlatform same(real, 1);
    ASSERT_TRUE(same.CreateWindow("t", 800, 600, 0));
    EXPECT_EQ(real.window_width, 800);
    real.Inject(PlatformEventKind::MouseMove, 0, -3, 599);
    PlatformEvent event;
    ASSERT_TRUE(same.PollEvent(event));
    EXPECT_EQ(event.x, -3);
    EXPECT_EQ(event.y, 599);
    EXPECT_EQ(ScaledPlatform(real, 9).Scale(), kMaxWindowScale);
}

} // namespace
