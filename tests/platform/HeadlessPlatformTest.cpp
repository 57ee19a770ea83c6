// The headless platform keeps its promises to tests: clipped blits, scripted waiting, clipboard limits.
#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessPlatform.h"

namespace {

TEST(HeadlessPlatform, BlitIsClippedToBufferAndWindow)
{
    HeadlessPlatform platform;
    ASSERT_TRUE(platform.CreateWindow("t", 10, 10, 0x112233));
    EXPECT_EQ(platform.PixelAt(9, 9), 0x112233);

    // A 4 x 4 buffer of blue-green-red 0x0000FF (pure blue) placed half outside the top-left corner.
    std::vector<uint8_t> pixels(4 * 4 * 3);
    for (size_t i = 0; i < pixels.size(); i += 3)
        pixels[i] = 0xFF;
    platform.BlitToWindow(pixels.data(), 12, 4, 4, -2, -2, 0, 0, 4, 4);
    EXPECT_EQ(platform.PixelAt(0, 0), 0x0000FF);
    EXPECT_EQ(platform.PixelAt(1, 1), 0x0000FF);
    EXPECT_EQ(platform.PixelAt(2, 2), 0x112233);

    // A source rectangle reaching past the buffer copies only what exists.
    platform.BlitToWindow(pixels.data(), 12, 4, 4, 8, 8, 2, 2, 50, 50);
    EXPECT_EQ(platform.PixelAt(8, 8), 0x0000FF);
    EXPECT_EQ(platform.PixelAt(9, 9), 0x0000FF);
    EXPECT_EQ(platform.PixelAt(7, 7), 0x112233);
}

TEST(HeadlessPlatform, WaitingWithoutEventsMovesTheClock)
{
    HeadlessPlatform platform;
    platform.clock = 100;
    PlatformEvent event;
    EXPECT_FALSE(platform.WaitEvent(event, 7));
    EXPECT_EQ(platform.clock, 107u);
    platform.Inject(PlatformEventKind::KeyDown, 65);
    EXPECT_TRUE(platform.WaitEvent(event, 7));
    EXPECT_EQ(event.code, 65);
    EXPECT_EQ(platform.clock, 107u);
}

TEST(HeadlessPlatform, ClipboardStopsAtMaximumAndAtZero)
{
    HeadlessPlatform platform;
    platform.clipboard = std::string("abc\0def", 7);
    EXPECT_EQ(platform.GetClipboardText(2), "ab");
    EXPECT_EQ(platform.GetClipboardText(10), "abc");
    platform.clipboard_has_text = false;
    EXPECT_EQ(platform.GetClipboardText(10), "");
}

} // namespace
