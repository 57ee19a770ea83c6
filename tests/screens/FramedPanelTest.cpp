// The frame of panels and dialogs: layout from the library, Enter and Escape, clicks and their sound,
// cut ticks, the shared ornament timer and the strip of game screen at the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKit.h"
#include "platform/KeyCodes.h"
#include "sound/OSound.h"
#include "ui/AFramedWnd.h"
#include "ui/ASmallWnd.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipCheckBox.h"

namespace {

// A control that writes down the keys it gets while focused.
class KeyRecorder : public OClipControl {
public:
    // One 4 × 4 frame gives the control a size.
    KeyRecorder() { AddFrame(new OBitmap(4, 4)); }
    int KeyDown(int key, int) override
    {
        keys.push_back(key);
        return 0;
    }
    std::vector<int> keys;
};

// A frame subclass that records its hooks, optionally closing like the real panels do.
template <typename Base>
class Recording : public Base {
public:
    using Base::Base;
    // The hooks close with 0 for ok and 1 for cancel when close_on_hooks is set.
    void OnOk() override
    {
        hooks.push_back("ok");
        if (close_on_hooks)
            this->Close(0);
    }
    void OnCancel() override
    {
        hooks.push_back("cancel");
        if (close_on_hooks)
            this->Close(1);
    }
    std::vector<std::string> hooks;
    bool close_on_hooks = false;
};

using Panel = Recording<AFramedWnd>;
using Dialog = Recording<ASmallWnd>;

// The frame shown is taken from the current animation when there is one, otherwise from the clip's
// own frame.
int ShownFrame(const OClip& clip)
{
    return clip.animations.empty() ? clip.frame : clip.animations[clip.animation]->frame;
}

class FramedPanel : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // The ornament timer is static and shared by all panels, so each test starts it from zero.
        AFramedWnd::ornament_timer = 0;
        game.back_buffer = std::make_unique<OBitmap>(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; x += 7)
                game.back_buffer->SetPixel(x, y, (x << 12) | y);
        slot = &game;
    }
    void TearDown() override
    {
        slot = nullptr;
        LibraryTest::TearDown();
    }

    FakeWindowHost host;
    OEngine game{&host, 0, 0, 800, 600};
    OEngine* slot = nullptr;
};

TEST_F(FramedPanel, BuildPlacesTheFrameFromTheLibrary)
{
    // An odd width of 101 checks that centring truncates.
    auto* title = SolidClip(101, 40, 0x123456);
    auto* ok = SolidButton(60, 20, 0x300000);
    auto* cancel = SolidButton(60, 20, 0x400000);
    Panel panel(&host, 257, 0, 288, 584, title, ok, cancel);
    ASSERT_TRUE(panel.Build());

    const OClip& right = *BackgroundClip(BackgroundClipId::RightBorder);
    const OClip& bottom = *BackgroundClip(BackgroundClipId::BottomBorder);
    const OClip& ornament = *BackgroundClip(BackgroundClipId::Crest);
    // The right border reaches 2 px past the panel's width. Both side borders start 20 px down,
    // below the top strip.
    EXPECT_EQ(panel.right_border->x, 288 - right.width + 2);
    EXPECT_EQ(panel.right_border->y, 20);
    EXPECT_EQ(panel.left_border->x, 0);
    EXPECT_EQ(panel.left_border->y, 20);
    EXPECT_EQ(panel.bottom_border->y, 584 - bottom.height);
    EXPECT_EQ(panel.bottom_border->CurrentFrame()->colour_key, 0);
    EXPECT_EQ(panel.ornament->x, (288 - ornament.width) / 2);
    EXPECT_EQ(panel.ornament->y, 7);
    EXPECT_EQ(title->x, (288 - 101) / 2); // 93: truncated
    EXPECT_EQ(title->y, 0);
    // The copies share the library's pixels.
    EXPECT_EQ(panel.left_border->CurrentFrame()->Pixels(),
              BackgroundClip(BackgroundClipId::LeftBorder)->CurrentFrame()->Pixels());

    // Back to front: borders, bottom edge, the depth-0 clips, ornament, the title appended last.
    ASSERT_EQ(panel.clips.size(), 8u);
    EXPECT_EQ(panel.clips[2].get(), panel.bottom_border);
    EXPECT_EQ(panel.clips[6].get(), panel.ornament);
    EXPECT_EQ(panel.clips[7].get(), title);
    // The controls keep the order they were passed in: ok, then cancel.
    EXPECT_EQ(panel.controls, (std::vector<OClipControl*>{ok, cancel}));
}

TEST_F(FramedPanel, SmallDialogHasNoOrnamentAndSetTitleNullKeepsTheOldTitle)
{
    auto* title = SolidClip(100, 40, 0x123456);
    Dialog dialog(&host, 259, 127, 285, 173, title);
    ASSERT_TRUE(dialog.Build());
    EXPECT_EQ(dialog.ornament, nullptr);
    EXPECT_EQ(dialog.clips.size(), 5u); // strip, three edges, title

    // Passing null clears title_clip but leaves the old title clip in clips.
    dialog.SetTitle(nullptr);
    EXPECT_EQ(dialog.title_clip, nullptr);
    EXPECT_EQ(dialog.clips.back().get(), title);
    // A dialog has no ornament to restart, so ChildClosed must cope without one.
    dialog.ChildClosed(nullptr, 0); // nothing to restart
}

TEST_F(FramedPanel, EnterAndEscapeCallTheHooksWithAndWithoutButtons)
{
    for (bool with_buttons : {false, true}) {
        SCOPED_TRACE(with_buttons ? "with buttons" : "without buttons");
        Panel panel(&host, 257, 0, 288, 584, nullptr, with_buttons ? SolidButton(60, 20, 0x300000) : nullptr,
                    with_buttons ? SolidButton(60, 20, 0x400000) : nullptr);
        auto* field = new KeyRecorder;
        field->focused = true;
        panel.AddControl(field);
        panel.Build();
        // With close_on_hooks set, each hook closes the panel, and slot returns to the game
        // screen.
        panel.close_on_hooks = true;

        panel.Open(&slot);
        EXPECT_EQ(panel.KeyDown(key_code::kEnter, 0), 0);
        EXPECT_EQ(slot, &game);
        panel.Open(&slot);
        panel.KeyDown(key_code::kEscape, 0);
        EXPECT_EQ(slot, &game);
        // The focused control receives every key except Enter and Escape.
        panel.KeyDown('A', 0);
        EXPECT_EQ(panel.hooks, (std::vector<std::string>{"ok", "cancel"}));
        // Enter and Escape never reach the screen's own key handling; other keys do.
        EXPECT_EQ(field->keys, std::vector<int>{'A'});
    }
}

TEST_F(FramedPanel, BaseHooksLeaveThePanelOpen)
{
    AFramedWnd panel(&host, 257, 0, 288, 584);
    panel.Build();
    panel.Open(&slot);
    panel.KeyDown(key_code::kEnter, 0);
    panel.KeyDown(key_code::kEscape, 0);
    EXPECT_EQ(slot, &panel);
    panel.Close(0);
}

TEST_F(FramedPanel, ReleasingOnAControlClicksAfterItsAction)
{
    auto* ok = SolidButton(60, 20, 0x300000);
    auto* cancel = SolidButton(60, 20, 0x400000);
    // Positions are in panel coordinates; the mouse events below add the panel's x of 257.
    ok->x = 10, ok->y = 100;
    cancel->x = 200, cancel->y = 100;
    Panel panel(&host, 257, 0, 288, 584, nullptr, ok, cancel);
    auto* far_back = SolidButton(30, 20, 0x500000);
    // Depth 10 puts this control out of reach of clicks; the case below expects no click sound for
    // it.
    far_back->x = 100, far_back->y = 300, far_back->z = 10;
    auto* box = new OClipCheckBox(ButtonClip(ButtonClipId::CheckBox));
    box->x = 100, box->y = 400;
    panel.AddControl(far_back);
    panel.AddControl(box);
    panel.Build();
    panel.Open(&slot);
    // Starts(0) counts how many times the click sound has been started.
    const int before = Starts(0);

    struct Case {
        const char* what;
        int x, y;
        bool clicks;
    };
    const Case cases[] = {{"ok button", 20, 110, true},
                          {"beside every control", 150, 200, false},
                          {"cancel button", 210, 110, true},
                          {"control at depth 10", 110, 310, false},
                          {"check box", 105, 405, true}};
    int expected = before;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (auto& [id, info] : interface_sound.sounds)
            if (info.buffer)
                info.buffer->sound_buffer->Halt();
        panel.MouseDown(257 + each.x, each.y);
        panel.MouseUp(257 + each.x, each.y);
        // A click sound is only expected when an audio device is present.
        if (each.clicks && HaveSound())
            ++expected;
        EXPECT_EQ(Starts(0), expected);
    }
    // Only the ok and cancel buttons call hooks. The check box clicks without one.
    EXPECT_EQ(panel.hooks, (std::vector<std::string>{"ok", "cancel"}));
    panel.Close(0);
}

TEST_F(FramedPanel, TallPanelsCutLongTicksToTenDialogsDoNot)
{
    Panel panel(&host, 257, 0, 288, 584);
    Dialog dialog(&host, 259, 127, 285, 173);
    for (AFramedWnd* screen : {static_cast<AFramedWnd*>(&panel), static_cast<AFramedWnd*>(&dialog)}) {
        screen->Build();
        auto* mover = SolidClip(4, 4, 0xFF0000);
        mover->velocity_x = 1;
        screen->AddClip(mover);
        screen->Open(&slot);
        AFramedWnd::ornament_timer = 0;
        for (int i = 0; i < 4; ++i)
            screen->Tick(25);
        // A 25 ms tick is one interval for the panel, two for the dialog.
        EXPECT_EQ(mover->x, screen == &panel ? 4 : 8);
        // Four 25 ms ticks add only 40 to the timer for the panel, since each tick is cut to 10
        // ms. The dialog, which has no ornament, leaves the timer at 0.
        EXPECT_EQ(AFramedWnd::ornament_timer, screen == &panel ? 40 : 0);
        screen->Close(0);
    }
}

TEST_F(FramedPanel, OrnamentRunsFromFrameTwoAndRestsAfterHalfASecond)
{
    Panel panel(&host, 257, 0, 288, 584);
    panel.Build();
    EXPECT_EQ(ShownFrame(*panel.ornament), 0);
    panel.Open(&slot);
    // Opening starts the ornament animation from frame 2.
    EXPECT_EQ(ShownFrame(*panel.ornament), 2);
    // Starts(6) counts the sound played when the ornament comes to rest.
    const int rests = Starts(6);

    for (int i = 0; i < 50; ++i)
        panel.Tick(10); // 500 ms: not yet above
    EXPECT_EQ(AFramedWnd::ornament_timer, 500);
    EXPECT_EQ(ShownFrame(*panel.ornament), 3); // ran on from frame 2 and stopped on the last frame
    // The timer would reach 510, which is past 500, so the ornament rests on frame 0, the timer
    // resets, and the rest sound plays once.
    panel.Tick(40);                            // cut to 10
    EXPECT_EQ(ShownFrame(*panel.ornament), 0);
    EXPECT_EQ(AFramedWnd::ornament_timer, 0);
    if (HaveSound()) {
        EXPECT_EQ(Starts(6), rests + 1);
    }

    // Time at rest does not count.
    for (int i = 0; i < 100; ++i)
        panel.Tick(10);
    EXPECT_EQ(AFramedWnd::ornament_timer, 0);

    // A child closing restarts it, and it plays again although its last run stopped it.
    panel.ChildClosed(nullptr, 0);
    EXPECT_EQ(ShownFrame(*panel.ornament), 2);
    for (int i = 0; i < 10; ++i)
        panel.Tick(10);
    EXPECT_EQ(ShownFrame(*panel.ornament), 3);
    panel.Close(0);
}

TEST_F(FramedPanel, OrnamentTimerIsSharedBetweenPanels)
{
    Panel first(&host, 257, 0, 288, 584);
    Panel second(&host, 257, 0, 288, 584);
    first.Build();
    second.Build();
    first.Open(&slot);
    for (int i = 0; i < 30; ++i)
        first.Tick(10);
    first.Close(0);
    // Closing the first panel keeps its 300 ms on the shared timer.
    EXPECT_EQ(AFramedWnd::ornament_timer, 300);

    second.Open(&slot);
    for (int i = 0; i < 20; ++i)
        second.Tick(10);
    // 300 plus 200 makes 500, which is not yet above the limit.
    EXPECT_NE(ShownFrame(*second.ornament), 0);
    second.Tick(10); // 510: the remainder of the first panel counted
    EXPECT_EQ(ShownFrame(*second.ornament), 0);
    second.Close(0);
}

TEST_F(FramedPanel, TopStripShowsTheBottomScreenUnderThePanel)
{
    Panel under(&host, 257, 0, 288, 584);
    Panel panel(&host, 257, 0, 288, 584);
    Dialog dialog(&host, 259, 127, 285, 173);
    for (AFramedWnd* each :
         {static_cast<AFramedWnd*>(&under), static_cast<AFramedWnd*>(&panel), static_cast<AFramedWnd*>(&dialog)})
        each->Build();
    under.Open(&slot);
    panel.Open(&slot); // over another panel: still the game screen's pixels
    // The strip is 288 × 18, copied from the game screen's back buffer at the panel's x offset of
    // 257 and from the top row down.
    const OBitmap* strip = panel.top_strip->CurrentFrame();
    ASSERT_EQ(strip->Width(), 288);
    ASSERT_EQ(strip->Height(), 18);
    for (int y : {0, 17})
        for (int x : {0, 6, 100, 287})
            EXPECT_EQ(strip->PixelAt(x, y), game.back_buffer->PixelAt(257 + x, y)) << x << "," << y;

    dialog.Open(&slot);
    const OBitmap* black = dialog.top_strip->CurrentFrame();
    // A dialog's strip is plain black rather than copied.
    EXPECT_EQ(black->PixelAt(3, 0), 0);
    EXPECT_EQ(black->PixelAt(284, 17), 0);
    dialog.Close(0);
    panel.Close(0);
    under.Close(0);
    EXPECT_EQ(slot, &game);
}

TEST_F(FramedPanel, OpeningAndClosingSound)
{
    if (!HaveSound())
        GTEST_SKIP() << "no audio device";
    Panel panel(&host, 257, 0, 288, 584);
    Dialog dialog(&host, 259, 127, 285, 173);
    panel.Build();
    dialog.Build();
    for (AFramedWnd* screen : {static_cast<AFramedWnd*>(&panel), static_cast<AFramedWnd*>(&dialog)}) {
        // Sound 1 is counted for opening and sound 2 for closing, once each for both the panel and
        // the dialog.
        const int opens = Starts(1);
        const int closes = Starts(2);
        screen->Open(&slot);
        EXPECT_EQ(Starts(1), opens + 1);
        screen->Close(0);
        EXPECT_EQ(Starts(2), closes + 1);
    }
}

TEST_F(FramedPanel, EmptyLibraryClipsLeaveThatEdgeOut)
{
    // An empty library clip makes the panel leave that edge out, so neither the right border nor
    // the ornament is added.
    background_clips[ClipIndex(BackgroundClipId::RightBorder)] = std::make_unique<OClip>();
    background_clips[ClipIndex(BackgroundClipId::Crest)] = std::make_unique<OClip>();
    Panel panel(&host, 257, 0, 288, 584);
    panel.Build();
    EXPECT_EQ(panel.clips.size(), 3u); // strip, left, bottom
    panel.Open(&slot);
    panel.Tick(600); // an empty ornament sits on frame 0 and never rests
    panel.Close(0);
}

} // namespace
