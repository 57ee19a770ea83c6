// The in-window message that stands in for a system message box that cannot be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "platform/TextRaster.h"
#include "ui/Desktop.h"
#include "ui/MessagePanel.h"

namespace {

// These tests send error reports through a headless platform whose system message box is made to
// fail, so the report falls back to a panel drawn inside the program's window. ReportError reads
// the platform's event queue while the panel is open, so each test queues its events before the
// call; the platform then holds the titles set, the message boxes tried, the events left over and
// the pixels drawn. The checks compare these with the geometry that LayOutMessage computes
// separately. DrawMessage and WrapMessage are also checked on their own. The fixture installs the
// platform in SetUp and removes it in TearDown, so it only affects its own test.
constexpr int kPanelColour = 0xCECCCE;
// Colour of the window area outside the panel, read at a corner pixel below.
constexpr int kBackdrop = 0x1B2230;
const std::string kMissing = "Error: file /home/player/games/quorvane/share/quorvane/clp/bg7.clp not found!";

// Reports whether text can be measured at all; the tests that count ink or check line widths skip
// when it cannot.
bool HaveFont()
{
    int width = 0;
    int height = 0;
    return MeasureTextSize("Ag", TextFont{"Arial", 11, 0}, width, height);
}

class InWindowMessage : public testing::Test {
protected:
    void SetUp() override
    {
        // A failing system box is what sends ReportError to the in-window panel; the last fixture
        // test turns it back on.
        platform.message_box_succeeds = false;
        SetDesktopPlatform(&platform);
    }
    void TearDown() override { SetDesktopPlatform(nullptr); }

    void OpenWindow(int width, int height)
    {
        ASSERT_TRUE(platform.CreateWindow("Quorvane", width, height, 0));
        platform.ShowWindow();
    }
    // The events left for the program after the message closed.
    std::vector<PlatformEventKind> Left() const
    {
        std::vector<PlatformEventKind> kinds;
        for (const PlatformEvent& event : platform.events)
            kinds.push_back(event.kind);
        return kinds;
    }

    HeadlessPlatform platform;
};

TEST_F(InWindowMessage, AFailedSystemBoxShowsThePanelNamedInTheTitleUntilClosed)
{
    OpenWindow(400, 400);
    // Computed separately with the same text and window size, so it has to match the layout
    // ReportError uses or the clicks below miss the button.
    const MessageLayout layout = LayOutMessage(kMissing, 400, 400);
    const int button_x = (layout.button.left + layout.button.right) / 2;
    const int button_y = (layout.button.top + layout.button.bottom) / 2;
    struct Case {
        const char* name;
        std::vector<PlatformEvent> closing; // after a space and a click beside the button, which do not close it
        std::vector<PlatformEventKind> left;
    };
    // The events in each case should close the panel. A Paint should remain afterwards in every
    // case, and in the quit case the Quit is handed back ahead of it.
    const std::vector<Case> cases = {
        {"Enter", {{PlatformEventKind::KeyDown, key_code::kEnter}}, {PlatformEventKind::Paint}},
        {"Escape", {{PlatformEventKind::KeyDown, key_code::kEscape}}, {PlatformEventKind::Paint}},
        {"OK",
         {{PlatformEventKind::MouseMove, 0, button_x, button_y},
          {PlatformEventKind::LButtonDown, 0, button_x, button_y},
          {PlatformEventKind::LButtonUp, 0, button_x, button_y}},
         {PlatformEventKind::Paint}},
        {"quit", {{PlatformEventKind::Quit}}, {PlatformEventKind::Quit, PlatformEventKind::Paint}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the records per case keeps the expected counts at one box and two titles.
        platform.events.clear();
        platform.titles.clear();
        platform.message_boxes.clear();
        // A space and a click 5 pixels left of the button must not close the panel; if they did,
        // the closing events would be left over and Left() would no longer match.
        platform.Inject(PlatformEventKind::KeyDown, key_code::kSpace);
        platform.Inject(PlatformEventKind::LButtonDown, 0, layout.button.left - 5, button_y);
        platform.Inject(PlatformEventKind::LButtonUp, 0, layout.button.left - 5, button_y);
        // A press that leaves the button before the release does not count either.
        platform.Inject(PlatformEventKind::LButtonDown, 0, button_x, button_y);
        platform.Inject(PlatformEventKind::LButtonUp, 0, button_x, layout.button.bottom + 3);
        // Closing events are appended straight to the queue, after the events that must be
        // ignored.
        for (const PlatformEvent& event : c.closing)
            platform.events.push_back(event);

        // The %s is filled in with the path, which gives exactly kMissing.
        ReportError("Error: file %s not found!", "/home/player/games/quorvane/share/quorvane/clp/bg7.clp");

        ASSERT_EQ(platform.message_boxes.size(), 1u);
        EXPECT_EQ(platform.message_boxes[0].text, kMissing);
        // Two title changes: the error text while the panel is up, then the plain title again once
        // it closes.
        ASSERT_EQ(platform.titles.size(), 2u);
        EXPECT_EQ(platform.titles[0], "Quorvane: error: " + kMissing);
        EXPECT_EQ(platform.titles[1], "Quorvane");
        EXPECT_EQ(platform.title, "Quorvane");
        EXPECT_EQ(Left(), c.left);
        // The window keeps its size; the panel sits in its middle on the dark backdrop.
        EXPECT_EQ(platform.window_width, 400);
        EXPECT_EQ(platform.PixelAt(2, 2), kBackdrop);
        EXPECT_EQ(platform.PixelAt(layout.panel.left + 12, layout.panel.top + 12), kPanelColour);
        // 340 pixels out of 400 leaves 30 on each side when the panel is centred.
        EXPECT_EQ(layout.panel.right - layout.panel.left, 340);
        EXPECT_LT(layout.panel.bottom, 400);
    }
}

TEST_F(InWindowMessage, TheTextAndTheButtonAreDrawn)
{
    if (!HaveFont())
        GTEST_SKIP() << "no font for the text";
    const MessageLayout layout = LayOutMessage(kMissing, 400, 400);
    OBitmap picture;
    DrawMessage(picture, layout, MessageButtonLook::Normal);
    // Counts the pixels in [left, right) x [top, bottom) of the drawn picture that pass the test.
    auto count = [&](int left, int top, int right, int bottom, auto test) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += test(picture.PixelAt(x, y)) ? 1 : 0;
        return n;
    };
    const Rect& panel = layout.panel;
    // Pixels are 0xRRGGBB. Purple means the blue byte is more than 60 above the green one; dark
    // means all three bytes are below 90.
    auto purple = [](int c) { return (c & 255) > ((c >> 8) & 255) + 60; };
    auto dark = [](int c) { return ((c >> 16) & 255) < 90 && ((c >> 8) & 255) < 90 && (c & 255) < 90; };
    EXPECT_GT(count(panel.left, panel.top + 5, panel.right, panel.top + 45, purple), 30) << "the heading";
    // One line_height for each wrapped line, counted from the first baseline row.
    const int text_bottom = layout.first_line_y + layout.line_height * static_cast<int>(layout.lines.size());
    EXPECT_GT(count(panel.left + 10, layout.first_line_y, panel.right - 10, text_bottom, dark), 200) << "the text";
    const Rect& b = layout.button;
    EXPECT_GT(count(b.left, b.top, b.right, b.bottom, dark), 150) << "the button's border and label";
    // The highlighted look differs from the normal one.
    OBitmap hot;
    DrawMessage(hot, layout, MessageButtonLook::Highlighted);
    // Compares a pixel 6 rows below the button's top edge, at its centre.
    EXPECT_NE(hot.PixelAt((b.left + b.right) / 2, b.top + 6), picture.PixelAt((b.left + b.right) / 2, b.top + 6));
}

TEST_F(InWindowMessage, WithoutAWindowOneIsMadeForTheMessage)
{
    // Queued first, so the panel closes as soon as it has been shown.
    platform.Inject(PlatformEventKind::KeyDown, key_code::kEnter);
    ReportError("Error loading global settings");
    // A window size of 0 x 0 makes the layout choose the size of the window to create.
    const MessageLayout layout = LayOutMessage("Error loading global settings", 0, 0);
    EXPECT_EQ(platform.window_width, layout.window_width);
    EXPECT_EQ(platform.window_height, layout.window_height);
    // Centred in a 1024 x 768 area; for example, a width of 300 gives x = (1024 - 300) / 2 = 362.
    EXPECT_EQ(platform.window_x, (1024 - layout.window_width) / 2);
    EXPECT_EQ(platform.window_y, (768 - layout.window_height) / 2);
    EXPECT_TRUE(platform.shown);
    EXPECT_EQ(platform.PixelAt(12, 12), kPanelColour);
}

TEST_F(InWindowMessage, AShownSystemBoxLeavesTheWindowAlone)
{
    OpenWindow(400, 400);
    platform.message_box_succeeds = true;
    ReportError("Error loading clips");
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_TRUE(platform.titles.empty());
    EXPECT_TRUE(platform.events.empty());
    // A zero pixel at the centre shows that nothing was drawn into the window.
    EXPECT_EQ(platform.PixelAt(200, 200), 0);
}

TEST(WrapMessage, LongWordsBreakAfterASlashAndEveryLineFits)
{
    if (!HaveFont())
        GTEST_SKIP() << "no font to measure with";
    const TextFont font{"Arial", 11, 0};
    struct Case {
        std::string text;
        int width;
        int max_lines;
    };
    // 300 x's have no space or slash to break at, so they must be split mid-word. 2000 y's in at
    // most 3 lines must be cut short.
    const std::vector<Case> cases = {
        {kMissing, 292, 12},
        {"one\ntwo\n\nfour", 292, 12},
        {std::string(300, 'x'), 150, 12},
        {std::string(2000, 'y'), 292, 3},
        {"word " + std::string(40, 'z') + "/" + std::string(10, 'w'), 200, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const std::vector<std::string> lines = WrapMessage(c.text, c.width, c.max_lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(static_cast<int>(lines.size()), c.max_lines);
        for (const std::string& line : lines) {
            int width = 0;
            int height = 0;
            ASSERT_TRUE(MeasureTextSize(line, font, width, height));
            EXPECT_LE(width, c.width) << line;
        }
    }
    const std::vector<std::string> path = WrapMessage(kMissing, 292, 12);
    ASSERT_GE(path.size(), 2u);
    // The path's first line ends on a slash, so the long path was broken just after one.
    EXPECT_EQ(path[0].back(), '/') << path[0];
    // Nothing is lost but the spaces the lines broke at.
    std::string joined;
    for (const std::string& line : path)
        joined += line;
    std::string expected = kMissing;
    // Spaces are removed from both strings because a line break consumes the space it happens at.
    std::erase(joined, ' ');
    std::erase(expected, ' ');
    EXPECT_EQ(joined, expected);
    // Line feeds force breaks, and the empty line between two of them is kept as an empty string.
    EXPECT_EQ(WrapMessage("one\ntwo\n\nfour", 292, 12), (std::vector<std::string>{"one", "two", "", "four"}));
    const std::vector<std::string> cut = WrapMessage(std::string(2000, 'y'), 292, 3);
    // The cut text ends its last line with three dots.
    EXPECT_EQ(cut.back().substr(cut.back().size() - 3), "...");
}

} // namespace
