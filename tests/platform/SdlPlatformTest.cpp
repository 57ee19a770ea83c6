// The SDL platform on SDL's dummy video driver: display detection and clipboard narrowing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/SdlPlatform.h"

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

} // namespace
