// Screens: motion and waypoints, expiry, full and dirty-rectangle redraws, input routing and the
// modal stack kept in a slot.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/FakeWindowHost.h"
#include "ui/OClipControl.h"
#include "ui/OEngine.h"

namespace {

using Blit = FakeWindowHost::Blit;

// A solid w x h clip of one colour.
OClip* Solid(int w, int h, int colour)
{
    // One clip with a single w x h frame filled with the given colour.
    auto* clip = new OClip;
    auto* frame = new OBitmap(w, h);
    frame->fill_colour = colour;
    frame->Fill();
    clip->AddFrame(frame);
    return clip;
}

// A screen that records its hooks in order.
class RecordingEngine : public OEngine {
public:
    using OEngine::OEngine;
    void WaypointReached(OClip*, const PointSpeed& reached) override { events.push_back("waypoint " + Name(reached)); }
    void PathFinished(OClip*, const PointSpeed& reached) override { events.push_back("path end " + Name(reached)); }
    void ClipExpired(OClip*) override { events.push_back("expired"); }
    void ChildClosed(OEngine* child, int result) override
    {
        closed_child = child;
        closed_result = result;
    }
    void ButtonClicked(OClipControl* button) override { clicked.push_back(button); }
    static std::string Name(const PointSpeed& p) { return std::to_string(static_cast<int>(p.x)); }

    std::vector<std::string> events;
    std::vector<OClipControl*> clicked;
    OEngine* closed_child = nullptr;
    int closed_result = 0;
};

// A control with the button's hit rules, simplified: it records what reaches it.
class TestControl : public OClipControl {
public:
    bool MouseMove(int px, int py, bool held) override
    {
        moves.push_back({px, py});
        last_held = held;
        return Hits(px, py);
    }
    bool MouseDown(int px, int py) override
    {
        if (!Hits(px, py))
            return false;
        pressed = true;
        return true;
    }
    bool MouseUp(int px, int py) override { return Hits(px, py); }
    int KeyDown(int key, int) override
    {
        keys.push_back(key);
        return 0;
    }
    void CharTyped(int character, int modifiers) override
    {
        typed.push_back(character);
        typed_modifiers |= modifiers;
    }
    // Records every call. Setting takes_focus to false lets a control refuse the focus while still
    // seeing the call.
    void SetFocus(bool on) override
    {
        if (takes_focus)
            focused = on;
        focus_calls.push_back(on);
    }

    bool takes_focus = true;
    bool last_held = false;
    std::vector<std::pair<int, int>> moves;
    std::vector<int> keys;
    std::vector<int> typed;
    int typed_modifiers = 0;
    std::vector<bool> focus_calls;
};

// A test control with one blank w x h frame at (x, y).
TestControl* Control(int x, int y, int w, int h)
{
    auto* control = new TestControl;
    control->AddFrame(new OBitmap(w, h));
    control->x = x;
    control->y = y;
    return control;
}

struct EngineTest : ::testing::Test {
    // keep_blits makes the host keep a record of every blit, and the cursor starts at (0, 0).
    EngineTest()
    {
        host.keep_blits = true;
        host.cursor_x = host.cursor_y = 0;
    }
    FakeWindowHost host;
};

} // namespace

// Motion counts whole 10 ms intervals and caps them at 5. 25 ms gives 2 intervals × speed 2 = 4,
// and 80 ms gives 8 intervals capped to 5, so 10. Both 9 ms and -30 ms give 0. The walker follows
// its path toward (100, 7) at speed 2 and the drifter its velocity; velocity_z of -1 moves z by
// half as much, in the negative direction.
TEST_F(EngineTest, MotionScalesByWholeTickIntervalsUpToFive)
{
    struct Case {
        int elapsed;
        double moved;
    };
    for (const Case c : {Case{25, 4}, Case{80, 10}, Case{9, 0}, Case{10, 2}, Case{-30, 0}}) {
        RecordingEngine screen(&host, 0, 0, 100, 100);
        OClip* walker = Solid(2, 2, 0);
        walker->AddFrame(new OBitmap(2, 2));
        // A path point holds x, y, z and a speed per interval, as the diagonal test shows.
        walker->path.push_back({100, 7, 0, 2});
        walker->y = 7;
        OClip* drifter = Solid(2, 2, 0);
        drifter->velocity_x = 2;
        drifter->velocity_z = -1;
        screen.AddClip(walker);
        screen.AddClip(drifter);
        screen.Tick(c.elapsed);
        EXPECT_DOUBLE_EQ(walker->x, c.moved) << c.elapsed;
        EXPECT_DOUBLE_EQ(walker->y, 7) << c.elapsed;
        EXPECT_DOUBLE_EQ(drifter->x, c.moved) << c.elapsed;
        EXPECT_DOUBLE_EQ(drifter->z, -c.moved / 2) << c.elapsed;
        // The unscaled time still animates: 9 ms is counted too.
        EXPECT_EQ(walker->frame_time, c.elapsed < 100 ? c.elapsed : 0) << c.elapsed;
    }
}

// A step follows the direction to the waypoint at the given speed. (-30, 40) has length 50, so
// speed 5 moves by (-3, 4).
TEST_F(EngineTest, DiagonalStepsKeepTheSpeed)
{
    RecordingEngine screen(&host, 0, 0, 100, 100);
    OClip* clip = Solid(1, 1, 0);
    clip->path.push_back({-30, 40, 0, 5});
    screen.AddClip(clip);
    screen.Tick(10);
    EXPECT_NEAR(clip->x, -3, 1e-9);
    EXPECT_NEAR(clip->y, 4, 1e-9);
}

// PathClip appends its own hook calls to the screen's event list, so the test sees clip hooks and
// engine hooks interleaved.
TEST_F(EngineTest, WaypointsSnapAndCallTheirHooks)
{
    struct PathClip : OClip {
        std::vector<std::string>* events;
        void OnWaypoint(const PointSpeed& p) override
        {
            events->push_back("clip waypoint " + RecordingEngine::Name(p));
        }
        void OnPathEnd(const PointSpeed& p) override { events->push_back("clip path end " + RecordingEngine::Name(p)); }
    };
    RecordingEngine screen(&host, 0, 0, 100, 100);
    auto* clip = new PathClip;
    clip->events = &screen.events;
    clip->AddFrame(new OBitmap(1, 1));
    clip->x = 5;
    // While the path runs, the path's speed replaces the velocity: x goes from 5 to 7 and does not
    // gain the extra 3.
    clip->path = {{5, 0, 0, 1}, {8, 0, 0, 2}};
    clip->velocity_x = clip->velocity_y = clip->velocity_z = 3;
    screen.AddClip(clip);

    screen.Tick(10); // the first waypoint is where the clip stands
    // Reaching a waypoint calls the clip's hook before the engine's, and the point is removed from
    // the path.
    EXPECT_EQ(screen.events, (std::vector<std::string>{"clip waypoint 5", "waypoint 5"}));
    EXPECT_EQ(clip->path.size(), 1u);
    screen.Tick(10);
    EXPECT_DOUBLE_EQ(clip->x, 7);
    screen.Tick(10); // 1 pixel left, step 2: snaps
    EXPECT_DOUBLE_EQ(clip->x, 8);
    EXPECT_EQ(screen.events.back(), "path end 8");
    EXPECT_EQ(screen.events[2], "clip path end 8");
    // Finishing the path zeroes velocity_x and velocity_y but keeps velocity_z.
    EXPECT_TRUE(clip->path.empty());
    EXPECT_EQ(clip->velocity_x, 0);
    EXPECT_EQ(clip->velocity_y, 0);
    EXPECT_EQ(clip->velocity_z, 3);
}

TEST_F(EngineTest, HooksMayDeleteClipsDuringTheTick)
{
    struct DeletingEngine : RecordingEngine {
        using RecordingEngine::RecordingEngine;
        void PathFinished(OClip* clip, const PointSpeed&) override { DeleteClip(clip); }
    };
    DeletingEngine screen(&host, 0, 0, 50, 50);
    OClip* leaving = Solid(1, 1, 0);
    leaving->path.push_back({0, 0, 0, 1});
    OClip* staying = Solid(1, 1, 0);
    staying->velocity_x = 1;
    screen.AddClip(leaving);
    screen.AddClip(staying);
    // leaving reaches its only waypoint at once and is deleted from inside the tick. staying moves
    // into its place in clips and must still be moved.
    screen.Tick(10);
    ASSERT_EQ(screen.clips.size(), 1u);
    EXPECT_EQ(screen.clips[0].get(), staying);
    EXPECT_DOUBLE_EQ(staying->x, 1); // the clip that moved into the place was still visited
}

// Life 250 at 10 ms per tick ends on tick 25. The clip's OnExpire and the engine's ClipExpired
// each run once, and the clip is gone in that same tick, leaving only the solid clip.
TEST_F(EngineTest, ExpiredClipsLeaveInTheTickTheirLifeEnds)
{
    struct ExpiringClip : OClip {
        int* expired;
        void OnExpire() override { ++*expired; }
    };
    RecordingEngine screen(&host, 0, 0, 50, 50);
    int expired = 0;
    auto* timed = new ExpiringClip;
    timed->expired = &expired;
    timed->AddFrame(new OBitmap(1, 1));
    timed->life = 250;
    screen.AddClip(timed);
    screen.AddClip(Solid(1, 1, 0));
    int ticks = 0;
    while (screen.clips.size() == 2 && ticks < 100) {
        screen.Tick(10);
        ++ticks;
    }
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(screen.events, std::vector<std::string>{"expired"});

    // A frame command 2 in an animation removes the whole clip in the same tick.
    OClip* animated = new OClip;
    OClip* animation = animated->AddAnimation();
    animation->AddFrame(new OBitmap(1, 1));
    animation->frames[0]->command = 2;
    animated->SetFrame(0, 0);
    screen.AddClip(animated);
    // One 100 ms tick ends the single frame's time and runs command 2, so the clip is removed and
    // the count drops back to 1.
    screen.Tick(100);
    EXPECT_EQ(screen.clips.size(), 1u);
}

// A null clip, a clip without frames and a control without frames are all refused. Passing stack
// objects works here only because they are refused.
TEST_F(EngineTest, AddIgnoresNullAndEmptyClips)
{
    OEngine screen(&host, 0, 0, 10, 10);
    OClip empty;
    screen.AddClip(nullptr);
    screen.AddClip(&empty);
    TestControl empty_control;
    screen.AddControl(&empty_control);
    EXPECT_TRUE(screen.clips.empty());
    EXPECT_TRUE(screen.controls.empty());
}

// The screen sits at (30, 40). RedrawAll draws nothing until Open, and Open paints once, blitting
// the whole back buffer at the screen's position. Lower z draws in front: front (z -1) covers back
// (z 5) at (1, 1). x 1.9 is truncated to 1, which last_x records.
TEST_F(EngineTest, RedrawAllPaintsClipsBackToFrontAndCopiesTheScreen)
{
    OEngine screen(&host, 30, 40, 10, 10);
    screen.background_colour = 0x000080;
    OClip* back = Solid(4, 4, 0xFF0000);
    OClip* front = Solid(2, 2, 0x00FF00);
    front->x = 1.9;
    front->y = 1;
    front->z = -1;
    back->z = 5;
    screen.AddClip(front);
    screen.AddClip(back);
    screen.RedrawAll(); // closed: nothing
    EXPECT_TRUE(host.blits.empty());
    // Open needs a slot to store the active screen in.
    OEngine* slot = nullptr;
    screen.Open(&slot);
    ASSERT_EQ(host.blits.size(), 1u);
    EXPECT_EQ(host.blits[0].x, 30);
    EXPECT_EQ(host.blits[0].y, 40);
    EXPECT_TRUE(host.blits[0].whole);
    const OBitmap& buffer = *screen.back_buffer;
    EXPECT_EQ(buffer.PixelAt(0, 0), 0xFF0000);
    EXPECT_EQ(buffer.PixelAt(1, 1), 0x00FF00); // truncated from 1.9
    EXPECT_EQ(buffer.PixelAt(3, 3), 0xFF0000);
    EXPECT_EQ(buffer.PixelAt(5, 5), 0x000080);
    EXPECT_EQ(front->last_x, 1);
}

// Rectangles merge only when they overlap; sharing an edge is not enough. Both clips are new, so
// their first collection adds their areas. a at 0..10 and b at 10..20 touch and stay two
// rectangles.
TEST_F(EngineTest, OverlappingDirtyRectanglesMergeTouchingOnesStayApart)
{
    OEngine screen(&host, 0, 0, 100, 100);
    OClip* a = Solid(10, 10, 1);
    OClip* b = Solid(10, 10, 2);
    screen.AddClip(a);
    screen.AddClip(b);
    b->x = 10; // touches a on its right edge
    screen.CollectDirtyRects(a);
    screen.CollectDirtyRects(b);
    ASSERT_EQ(screen.dirty_rects.size(), 2u);
    screen.dirty_rects.clear();

    b->x = 5; // now overlaps where a is
    a->x = 2; // old (0..10) and new (2..12) of a overlap, and both overlap b
    // a adds 0..10 and 2..12, and b adds 10..20 and 5..15. All of them overlap, so they merge into
    // 0..20 by 0..10.
    screen.CollectDirtyRects(a);
    screen.CollectDirtyRects(b);
    ASSERT_EQ(screen.dirty_rects.size(), 1u);
    const Rect merged = screen.dirty_rects[0];
    EXPECT_EQ(merged.left, 0);
    EXPECT_EQ(merged.top, 0);
    EXPECT_EQ(merged.right, 20);
    EXPECT_EQ(merged.bottom, 10);

    // Unchanged clips add nothing; hiding adds where it was, showing where it is.
    screen.dirty_rects.clear();
    screen.CollectDirtyRects(a);
    EXPECT_TRUE(screen.dirty_rects.empty());
    a->visible = false;
    a->x = 50;
    // A hidden clip that moved still adds its old area at 2 and its new area at 50.
    screen.CollectDirtyRects(a);
    ASSERT_EQ(screen.dirty_rects.size(), 2u); // old area, plus the new area even while hidden
    EXPECT_EQ(screen.dirty_rects[0].left, 2);
    screen.dirty_rects.clear();
    a->visible = true;
    // Shown again where it already was, the clip adds only its current area at 50.
    screen.CollectDirtyRects(a);
    ASSERT_EQ(screen.dirty_rects.size(), 1u);
    EXPECT_EQ(screen.dirty_rects[0].left, 50);
}

// Over 40 ticks of moving, animating, translucent and hidden clips, the back buffer after a
// dirty-rectangle Tick must equal the one a full RedrawAll paints. With redraw_mode 3 and an open
// screen, no blit is whole and each reports x 5, the screen's x.
TEST_F(EngineTest, DirtyRedrawMatchesAFullRedraw)
{
    OEngine screen(&host, 5, 6, 120, 90);
    screen.redraw_mode = 3;
    screen.background_colour = 0x202020;
    std::vector<OClip*> movers;
    for (int i = 0; i < 12; ++i) {
        // Sizes and colours differ per clip, so a misplaced pixel shows up as a mismatch.
        OClip* clip = Solid(9 + i, 7 + i % 3, 0x100000 * (i + 1) + 0x37 * i);
        OBitmap* second = new OBitmap(5, 5);
        // Inside the clip's box: dirty rectangles cover the box, not frames offset beyond it.
        second->offset_x = 3;
        second->offset_y = 2;
        second->fill_colour = 0x00FFFF - i;
        second->Fill();
        clip->AddFrame(second);
        clip->SetFrameDuration(30);
        clip->x = (i * 37) % 100;
        clip->y = (i * 23) % 80;
        clip->z = i % 4;
        // Fractional velocities make positions non-integral, which exercises the truncation to
        // whole pixels.
        clip->velocity_x = (i % 5) - 2 + 0.4;
        clip->velocity_y = (i % 3) - 1 + 0.7;
        if (i == 7)
            clip->frames[0]->translucency = 128;
        screen.AddClip(clip);
        movers.push_back(clip);
    }
    // One that stands still and only steps through the frames of its second animation.
    auto* blinker = new OClip;
    for (int a = 0; a < 2; ++a) {
        OClip* animation = blinker->AddAnimation();
        for (int f = 0; f < 2; ++f) {
            auto* frame = new OBitmap(6, 6);
            frame->fill_colour = 0x404040 * (2 * a + f + 1) / 2;
            frame->Fill();
            animation->AddFrame(frame);
        }
    }
    // Frame 0 of animation 1. The 20 ms duration makes the clip blink in place.
    blinker->SetFrame(0, 1);
    blinker->SetFrameDuration(20);
    blinker->x = 100;
    blinker->y = 70;
    blinker->z = -1;
    screen.AddClip(blinker);
    OEngine* slot = nullptr;
    screen.Open(&slot);
    for (int tick = 0; tick < 40; ++tick) {
        // Hiding clip 3 at tick 15 and showing it again at tick 25 covers both the hidden and the
        // shown cases of dirty collection.
        if (tick == 15)
            movers[3]->visible = false;
        if (tick == 25)
            movers[3]->visible = true;
        host.blits.clear();
        screen.Tick(10);
        for (const Blit& blit : host.blits) {
            EXPECT_FALSE(blit.whole);
            EXPECT_EQ(blit.x, 5);
        }
        std::vector<int> dirty;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                dirty.push_back(screen.back_buffer->PixelAt(x, y));
        // RedrawAll overwrites the buffer, so the next tick's dirty redraw starts from a fully
        // correct image.
        screen.RedrawAll();
        std::vector<int> full;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                full.push_back(screen.back_buffer->PixelAt(x, y));
        ASSERT_EQ(dirty, full) << "tick " << tick;
    }
}

// Deleting a clip marks one rectangle spanning its last drawn place and its current place. last_x
// 10 plus offset 1 gives left 11, and 20.5 truncated to 20, plus offset 1 and width 4, gives right
// 25. The height gives bottom 3. DeleteClip returns 0 for a clip the screen held and 1 for one it
// did not, and deleting a control also drops it from controls.
TEST_F(EngineTest, DeletingAClipMarksWhereItWasAndIsAndDropsItsControlEntry)
{
    OEngine screen(&host, 0, 0, 50, 50);
    OClip* clip = Solid(4, 3, 0);
    clip->frames[0]->offset_x = 1;
    screen.AddClip(clip);
    TestControl* control = Control(0, 0, 2, 2);
    screen.AddControl(control);
    clip->last_x = 10;
    clip->x = 20.5;
    EXPECT_EQ(screen.DeleteClip(clip), 0u);
    ASSERT_EQ(screen.dirty_rects.size(), 1u);
    EXPECT_EQ(screen.dirty_rects[0].left, 11);
    EXPECT_EQ(screen.dirty_rects[0].right, 25);
    EXPECT_EQ(screen.dirty_rects[0].bottom, 3);
    OClip outside;
    EXPECT_EQ(screen.DeleteClip(&outside), 1u);
    screen.DeleteClip(control);
    EXPECT_TRUE(screen.controls.empty());
}

// The screen sits at (100, 50), so (115, 65) reaches controls as (15, 15). The hidden control was
// added first and overlaps a, yet hears nothing. Every visible control hears each move, and the
// control that was hit is returned.
TEST_F(EngineTest, MouseEventsReachControlsRelativeToTheScreen)
{
    RecordingEngine screen(&host, 100, 50, 200, 200);
    TestControl* a = Control(10, 10, 20, 20);
    TestControl* b = Control(40, 10, 20, 20);
    TestControl* hidden = Control(10, 10, 20, 20);
    hidden->visible = false;
    screen.AddControl(hidden);
    screen.AddControl(a);
    screen.AddControl(b);

    EXPECT_EQ(screen.MouseMove(115, 65), a);
    EXPECT_EQ(a->moves.back(), std::make_pair(15, 15));
    EXPECT_EQ(b->moves.size(), 1u); // every visible control hears the move
    EXPECT_TRUE(hidden->moves.empty());

    // Press and release on a: a click.
    EXPECT_EQ(screen.MouseDown(115, 65), a);
    EXPECT_TRUE(screen.button_held);
    // While the button is down, moves reach controls with held set to true.
    screen.MouseMove(116, 65);
    EXPECT_TRUE(a->last_held);
    EXPECT_EQ(screen.MouseUp(116, 65), a);
    EXPECT_EQ(screen.clicked, std::vector<OClipControl*>{a});
    EXPECT_FALSE(screen.button_held);

    // Press on a, release on b: no click, every pressed flag cleared.
    screen.clicked.clear();
    screen.MouseDown(115, 65);
    // Press on a and release on b: b is returned as the control under the pointer, but nothing is
    // clicked.
    EXPECT_EQ(screen.MouseUp(145, 65), b);
    EXPECT_TRUE(screen.clicked.empty());
    EXPECT_FALSE(a->pressed);
    EXPECT_FALSE(b->pressed);
    EXPECT_EQ(screen.MouseDown(0, 0), nullptr);
}

// Key 9 moves the focus to the next control in the order they were added and wraps at the end;
// with nothing focused it does nothing. The control losing focus gets exactly one SetFocus call.
TEST_F(EngineTest, TabCyclesTheFocusAndWraps)
{
    OEngine screen(&host, 0, 0, 100, 100);
    TestControl* controls[3];
    for (auto& control : controls) {
        control = Control(0, 0, 5, 5);
        screen.AddControl(control);
    }
    screen.KeyDown(9, 0); // nobody focused: nothing
    for (TestControl* control : controls)
        EXPECT_TRUE(control->focus_calls.empty());
    controls[1]->focused = true;
    screen.KeyDown(9, 0);
    EXPECT_TRUE(controls[2]->focused);
    EXPECT_FALSE(controls[1]->focused);
    screen.KeyDown(9, 0);
    EXPECT_TRUE(controls[0]->focused);
    EXPECT_FALSE(controls[2]->focused);
    EXPECT_EQ(controls[1]->focus_calls.size(), 1u);

    // Keys and characters go to the focused control only.
    screen.KeyDown(37, 1);
    screen.CharTyped(-23, 4); // a signed character arrives as 233
    EXPECT_EQ(controls[0]->keys, std::vector<int>{37});
    EXPECT_EQ(controls[0]->typed, std::vector<int>{233});
    EXPECT_TRUE(controls[1]->keys.empty());
}

// Modifier bit 2 makes keys 86, 45 and 96 paste. Each paste types the first 100 of the 150
// clipboard bytes with modifiers 0, and byte 0xE9 arrives as 233 rather than as a negative value.
TEST_F(EngineTest, CtrlPasteTypesAtMostAHundredCharacters)
{
    OEngine screen(&host, 0, 0, 100, 100);
    TestControl* field = Control(0, 0, 5, 5);
    field->focused = true;
    screen.AddControl(field);
    host.clipboard = std::string(150, 'x');
    host.clipboard[0] = static_cast<char>(0xE9);
    for (int key : {86, 45, 96}) {
        field->typed.clear();
        screen.KeyDown(key, 2 | 1);
        ASSERT_EQ(field->typed.size(), 100u) << key;
        EXPECT_EQ(field->typed[0], 0xE9);
        EXPECT_EQ(field->typed_modifiers, 0);
    }
    field->typed.clear();
    screen.KeyDown(86, 1); // without Ctrl it is a key
    EXPECT_TRUE(field->typed.empty());
    EXPECT_EQ(field->keys, std::vector<int>{86});
    // A clipboard shorter than 100 characters is typed whole.
    host.clipboard = "ab";
    screen.KeyDown(86, 2);
    EXPECT_EQ(field->typed, (std::vector<int>{'a', 'b'}));
}

// Open stores the screen in the slot and keeps the slot's old screen in previous, and the screen
// underneath gets skip_redraw set. Close(7) returns nullptr and puts the previous screen back in
// the slot. It also calls that screen's ChildClosed with the child and 7, and clears the child's
// back buffer and previous link.
TEST_F(EngineTest, ModalScreensStackThroughTheSlot)
{
    RecordingEngine game(&host, 0, 0, 100, 100);
    RecordingEngine panel(&host, 20, 20, 40, 40);
    game.AddClip(Solid(5, 5, 1));
    OEngine* active_screen = nullptr;
    game.Open(&active_screen);
    EXPECT_EQ(active_screen, &game);
    EXPECT_EQ(game.previous, nullptr);

    host.cursor_x = 25;
    panel.Open(&active_screen);
    EXPECT_EQ(active_screen, &panel);
    EXPECT_EQ(panel.previous, &game);
    EXPECT_TRUE(game.skip_redraw);
    ASSERT_NE(panel.back_buffer, nullptr);

    host.blits.clear();
    // RedrawUnderlying blits the underlying screen's back buffer, exactly once.
    panel.RedrawUnderlying();
    ASSERT_EQ(host.blits.size(), 1u);
    EXPECT_EQ(host.blits[0].bitmap, game.back_buffer.get());

    EXPECT_EQ(panel.Close(7), nullptr);
    EXPECT_EQ(active_screen, &game);
    EXPECT_EQ(game.closed_child, &panel);
    EXPECT_EQ(game.closed_result, 7);
    EXPECT_EQ(panel.back_buffer, nullptr);
    EXPECT_EQ(panel.previous, nullptr);
    EXPECT_TRUE(panel.skip_redraw);

    // Closing a screen that was never opened changes nothing else.
    RecordingEngine never(&host, 0, 0, 10, 10);
    EXPECT_EQ(never.Close(3), nullptr);
    EXPECT_EQ(active_screen, &game);
    EXPECT_EQ(game.closed_result, 7);
}

// When a screen is opened from a hook inside Tick, the old screen's redraw for that tick is
// dropped, so the only blit is the panel's first paint. The game's skip_redraw also ends cleared,
// unlike the case of opening outside a tick.
TEST_F(EngineTest, OpeningFromInsideATickSkipsTheOldScreensRedraw)
{
    struct OpeningEngine : RecordingEngine {
        using RecordingEngine::RecordingEngine;
        OEngine* child = nullptr;
        OEngine** slot = nullptr;
        void PathFinished(OClip*, const PointSpeed&) override { child->Open(slot); }
    };
    OEngine* active_screen = nullptr;
    OpeningEngine game(&host, 0, 0, 100, 100);
    OEngine panel(&host, 10, 10, 20, 20);
    game.child = &panel;
    game.slot = &active_screen;
    OClip* clip = Solid(2, 2, 0);
    clip->path.push_back({0, 0, 0, 1});
    game.AddClip(clip);
    game.Open(&active_screen);
    host.blits.clear();
    game.Tick(10);
    EXPECT_EQ(active_screen, &panel);
    ASSERT_EQ(host.blits.size(), 1u); // the panel's own first paint only
    EXPECT_EQ(host.blits[0].bitmap, panel.back_buffer.get());
    EXPECT_FALSE(game.skip_redraw);
}
