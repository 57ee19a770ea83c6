// The SDL platform on SDL's dummy video driver: display detection and clipboard narrowing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/SdlPlatform.h"

#include <SDL.h>

#include <cstring>

// SDL's start-up leaves a buffer of the system's D-Bus library behind; not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

namespace {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(SdlPlatform, NoDisplayWithoutDisplayVariables)
{
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string reason;
    EXPECT_FALSE(SdlPlatform::HasDisplay(reason));
    EXPECT_NE(reason.find("DISPLAY"), std::string::npos);
}

TEST(SdlPlatform, NoDisplayWhenOnlyTheDummyDriverRuns)
{
    ScopedEnv display("DISPLAY", ":99");
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string reason;
    EXPECT_FALSE(SdlPlatform::HasDisplay(reason));
    EXPECT_NE(reason.find("dummy"), std::string::npos);
}

TEST(SdlPlatform, ClipboardIsCutToTheMaximumAndNarrowedToEightBits)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlPlatform platform;
    ASSERT_TRUE(platform.OpenWindowSystem());
    ASSERT_TRUE(platform.CreateWindow("test", 64, 48, 0));

    ASSERT_TRUE(platform.SetClipboardText("Player One"));
    EXPECT_EQ(platform.GetClipboardText(6), "Player");
    EXPECT_EQ(platform.GetClipboardText(100), "Player One");
    EXPECT_EQ(platform.GetClipboardText(0), "");

    // "Zoë 雪 x": ë fits in 8 bits, the CJK character does not and is dropped.
    ASSERT_TRUE(platform.SetClipboardText("Zo\xC3\xAB \xE9\x9B\xAA x"));
    EXPECT_EQ(platform.GetClipboardText(100), "Zo\xEB  x");
    EXPECT_EQ(platform.GetClipboardText(3), "Zo\xEB");
}

TEST(SdlPlatform, BlitOutsideTheWindowIsClippedWithoutHarm)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlPlatform platform;
    ASSERT_TRUE(platform.OpenWindowSystem());
    ASSERT_TRUE(platform.CreateWindow("test", 64, 48, 0));
    uint8_t pixels[8 * 4 * 3] = {};
    platform.BlitToWindow(pixels, 24, 8, 4, -4, -2, 0, 0, 8, 4);
    platform.BlitToWindow(pixels, 24, 8, 4, 60, 46, 2, 1, 100, 100);
    platform.BlitToWindow(pixels, 24, 8, 4, 1000, 1000, 0, 0, 8, 4);
    int width = 0;
    int height = 0;
    platform.GetClientSize(width, height);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
}

// The window's only surface, read back: SDL numbers windows from 1 and forgets closed ones.
SDL_Surface* OnlyWindowSurface()
{
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return SDL_GetWindowSurface(window);
    return nullptr;
}

int WindowPixel(SDL_Surface* surface, int x, int y)
{
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + static_cast<size_t>(x) * surface->format->BytesPerPixel, sizeof value);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// Each pixel of the picture lands where the clipped rectangles put it, in its own colour.
TEST(SdlPlatform, BlitPutsEveryPixelInItsPlace)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlPlatform platform;
    ASSERT_TRUE(platform.OpenWindowSystem());
    ASSERT_TRUE(platform.CreateWindow("test", 64, 48, 0));
    // 8 x 4 pixels (stride 24), blue, green, red bytes: each pixel's colour names its place.
    uint8_t pixels[8 * 4 * 3];
    auto colour = [](int x, int y) { return 0x102030 + (x << 16) + (y << 8) + x * 3 + y; };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const int c = colour(x, y);
            uint8_t* p = pixels + y * 24 + x * 3;
            p[0] = c & 255;
            p[1] = (c >> 8) & 255;
            p[2] = (c >> 16) & 255;
        }
    platform.BlitToWindow(pixels, 24, 8, 4, -4, -2, 0, 0, 8, 4);     // only source columns 4..7, rows 2..3
    platform.BlitToWindow(pixels, 24, 8, 4, 60, 46, 2, 1, 100, 100); // cut by the picture and the window
    platform.BlitToWindow(pixels, 24, 8, 4, 20, 20, -1, -1, 3, 3);   // starts above and left of the picture
    SDL_Surface* surface = OnlyWindowSurface();
    ASSERT_NE(surface, nullptr);
    struct Case {
        int x, y;   // in the window
        int sx, sy; // in the picture
    };
    for (const Case& c : {Case{0, 0, 4, 2}, Case{3, 1, 7, 3}, Case{60, 46, 2, 1}, Case{63, 47, 5, 2},
                          Case{21, 21, 0, 0}, Case{22, 22, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "window " << c.x << "," << c.y);
        EXPECT_EQ(WindowPixel(surface, c.x, c.y), colour(c.sx, c.sy));
    }
    // Nothing outside the clipped rectangles changed.
    EXPECT_EQ(WindowPixel(surface, 4, 0), 0);
    EXPECT_EQ(WindowPixel(surface, 0, 2), 0);
    EXPECT_EQ(WindowPixel(surface, 20, 20), 0);
    EXPECT_EQ(WindowPixel(surface, 23, 21), 0);
}

} // namespace
