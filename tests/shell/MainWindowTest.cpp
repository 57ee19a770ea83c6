// What reaches the active screen from the main window, and what the window does with bitmaps and the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ProcessValuesGuard.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "shell/OMainWindow.h"
#include "ui/OBitmap.h"
#include "ui/OEngine.h"
#include "ui/ScreenSlots.h"

namespace {

// A screen that writes down every operation the shell calls on it.
class RecordingScreen : public OEngine {
public:
    // An OEngine at 0,0, 20 by 10 pixels, as the paint test shows; the log is held by reference
    // and belongs to the fixture.
    RecordingScreen(OWindowHost* host, std::vector<std::string>& log) : OEngine(host, 0, 0, 20, 10), log_(log) {}

    void Tick(int elapsed) override { log_.push_back("Tick " + std::to_string(elapsed)); }
    // Mouse handlers return no control.
    OClipControl* MouseMove(int x, int y) override { return Note("MouseMove", x, y); }
    OClipControl* MouseDown(int x, int y) override { return Note("MouseDown", x, y); }
    OClipControl* MouseUp(int x, int y) override { return Note("MouseUp", x, y); }
    int KeyDown(int key, int modifiers) override
    {
        Note("KeyDown", key, modifiers);
        return 0;
    }
    int KeyUp(int key, int modifiers) override
    {
        Note("KeyUp", key, modifiers);
        return 0;
    }
    void CharTyped(int character, int modifiers) override { Note("CharTyped", character, modifiers); }

private:
    // Writes "what a b", for example "MouseDown 6 7".
    OClipControl* Note(const char* what, int a, int b)
    {
        log_.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
        return nullptr;
    }
    std::vector<std::string>& log_;
};

// The main window's routing without the program it builds at start-up.
class RoutingWindow : public OMainWindow {
public:
    using OMainWindow::OMainWindow;
    // Returning true without building anything leaves only OMainWindow's routing under test; the
    // empty OnDestroy likewise tears nothing down.
    bool OnCreate() override { return true; }
    void OnDestroy() override {}
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Create("Quorvane", "OMainWindow", 800, 600, 1));
        window.SetTickInterval(10);
        window.Show();
    }

    // Runs the loop over the queued events until one tick has passed.
    void RunQueued()
    {
        platform.Inject(PlatformEventKind::Quit);
        window.Run();
    }

    // Declared first, so it is constructed before every other member and destroyed after them.
    ProcessValuesGuard values;
    HeadlessPlatform platform;
    RoutingWindow window{platform};
    // `log` comes before `screen`, which holds it by reference, and `screen` comes after `window`,
    // which it takes as its host, so member order matters here.
    std::vector<std::string> log;
    RecordingScreen screen{&window, log};
};

TEST_F(MainWindow, RoutesInputToTheActiveScreen)
{
    active_screen = &screen;
    // Key and character events carry these modifiers; mouse events log their coordinates instead.
    platform.modifiers = 4;
    // Mouse events take a zero code and then x and y; the negative y, like the negative character
    // below, arrives unchanged.
    platform.Inject(PlatformEventKind::MouseMove, 0, 5, -3);
    platform.Inject(PlatformEventKind::LButtonDown, 0, 6, 7);
    platform.Inject(PlatformEventKind::LButtonUp, 0, 8, 9);
    platform.Inject(PlatformEventKind::KeyDown, 37);
    platform.Inject(PlatformEventKind::CharTyped, -23);
    RunQueued();
    EXPECT_EQ(log, (std::vector<std::string>{"MouseMove 5 -3", "MouseDown 6 7", "MouseUp 8 9", "KeyDown 37 4",
                                             "CharTyped -23 4"}));
}

TEST_F(MainWindow, F3MinimisesAndStillPassesTheKeyOn)
{
    active_screen = &screen;
    platform.Inject(PlatformEventKind::KeyDown, key_code::kF3);
    RunQueued();
    EXPECT_TRUE(platform.minimized);
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 114 0"}));
}

TEST_F(MainWindow, KeyReleaseAndRightButtonNeverReachAScreen)
{
    active_screen = &screen;
    // None of these four events calls the screen at all.
    platform.Inject(PlatformEventKind::KeyUp, 65);
    platform.Inject(PlatformEventKind::RButtonDown, 0, 1, 1);
    platform.Inject(PlatformEventKind::RButtonUp, 0, 1, 1);
    platform.Inject(PlatformEventKind::FocusLost);
    RunQueued();
    EXPECT_TRUE(log.empty());
}

TEST_F(MainWindow, TicksGoToTheActiveScreen)
{
    active_screen = &screen;
    platform.clock = 500;
    // The queued key is handled before the first tick, and the ticks report the 10 ms interval
    // rather than the starting clock value.
    platform.Inject(PlatformEventKind::KeyDown, 65);
    // The loop closes once the screen saw two ticks.
    struct Closer : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        void Tick(int elapsed) override
        {
            RecordingScreen::Tick(elapsed);
            // Closing through the host window ends the loop after the second tick, with no quit
            // event queued.
            if (++ticks == 2)
                owner->Close();
        }
        int ticks = 0;
    } closer(&window, log);
    active_screen = &closer;
    window.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 65 0", "Tick 10", "Tick 10"}));
}

TEST_F(MainWindow, WithoutAScreenInputAndTicksAreDropped)
{
    platform.Inject(PlatformEventKind::KeyDown, key_code::kF3);
    platform.Inject(PlatformEventKind::Paint);
    platform.Inject(PlatformEventKind::LButtonDown, 0, 1, 1);
    // Recorded beforehand, so it shows that the paint with no screen drew nothing.
    const int blits = platform.blit_count;
    RunQueued();
    EXPECT_TRUE(platform.minimized); // F3 still minimises
    EXPECT_EQ(platform.blit_count, blits);
}

TEST_F(MainWindow, PaintRedrawsTheActiveScreenIntoTheWindow)
{
    RecordingScreen top(&window, log);
    top.x = 100;
    top.y = 50;
    top.background_colour = 0xCECCCE;
    // Opening into `active_screen` makes it the screen that paint redraws; its 20 by 10 fill
    // covers x 100 to 119 and y 50 to 59, so x 120 stays clear.
    top.Open(&active_screen);
    // Cleared to zero so that any coloured pixel must come from the paint.
    platform.window_pixels.assign(platform.window_pixels.size(), 0);
    platform.Inject(PlatformEventKind::Paint);
    RunQueued();
    EXPECT_EQ(platform.PixelAt(100, 50), 0xCECCCE);
    EXPECT_EQ(platform.PixelAt(119, 59), 0xCECCCE);
    EXPECT_EQ(platform.PixelAt(120, 59), 0);
}

TEST_F(MainWindow, BlitPlacesTheSourceRectangleAtItsOwnOffset)
{
    OBitmap bitmap(4, 4);
    bitmap.fill_colour = 0x102030;
    bitmap.Fill();
    bitmap.SetPixel(1, 1, 0xFF0000);
    platform.window_pixels.assign(platform.window_pixels.size(), 0);

    // Right and bottom are exclusive, so this is the 2 by 2 block at 1,1; it lands offset by its
    // own corner, putting bitmap pixel 1,1 at 11,21.
    const Rect source{1, 1, 3, 3};
    window.BlitToWindow(&bitmap, 10, 20, &source);
    EXPECT_EQ(platform.PixelAt(11, 21), 0xFF0000);
    EXPECT_EQ(platform.PixelAt(12, 22), 0x102030);
    EXPECT_EQ(platform.PixelAt(10, 20), 0);
    EXPECT_EQ(platform.PixelAt(13, 23), 0);

    // A rectangle given right-to-left covers the same width.
    const Rect reversed{2, 0, 0, 1};
    window.BlitToWindow(&bitmap, 100, 100, &reversed);
    EXPECT_EQ(platform.PixelAt(101, 100), 0);
    EXPECT_EQ(platform.PixelAt(102, 100), 0x102030);
    EXPECT_EQ(platform.PixelAt(103, 100), 0x102030);
    EXPECT_EQ(platform.PixelAt(104, 100), 0);

    const int blits = platform.blit_count;
    // A null bitmap produces no blit.
    window.BlitToWindow(nullptr, 0, 0);
    EXPECT_EQ(platform.blit_count, blits);
}

TEST_F(MainWindow, ClipboardYieldsAtMostTheRequestedCharacters)
{
    platform.clipboard = "A very long name indeed";
    // Six characters of the longer text give "A very"; with no text on the clipboard the result is
    // empty.
    EXPECT_EQ(window.GetClipboardText(6), "A very");
    platform.clipboard_has_text = false;
    EXPECT_EQ(window.GetClipboardText(6), "");
}

TEST_F(MainWindow, MoveToKeepsTheSizeForZeroAndResizesOtherwise)
{
    // A zero width and height move the window but keep its 800 by 600 size; non-zero values resize
    // both the platform window and the fields.
    window.MoveTo(200, 100, 0, 0);
    EXPECT_EQ(platform.window_x, 200);
    EXPECT_EQ(window.width, 800);
    window.MoveTo(312, 184, 400, 400);
    EXPECT_EQ(platform.window_width, 400);
    EXPECT_EQ(window.width, 400);
    EXPECT_EQ(window.height, 400);
}

} // namespace

// Outside play (here a screen that is not the game's) a gamepad's A and B answer as Enter and Escape,
// and an unplugged gamepad leaves such a screen alone.
TEST_F(MainWindow, OutsidePlayTheGamepadAnswersAndItsLossChangesNothing)
{
    // A and B arrive as Enter and Escape, each followed by its typed character, and the gamepad
    // loss makes no call on this screen.
    active_screen = &screen;
    platform.Inject(PlatformEventKind::KeyDown, key_code::kPadA);
    platform.Inject(PlatformEventKind::KeyDown, key_code::kPadB);
    platform.Inject(PlatformEventKind::GamepadLost);
    RunQueued();
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 13 0", "CharTyped 13 0", "KeyDown 27 0", "CharTyped 27 0"}));
}
