// Clips: frame commands, life, selection, copies that share pixels, and the all-frames setters.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/OClip.h"

namespace {

// Builds a w x h bitmap that carries a frame command and its two arguments. Every caller here
// passes the result straight to AddFrame, and the tests never delete it.
OBitmap* Frame(int w, int h, int command = 0, int arg1 = 0, int arg2 = 0)
{
    auto* bitmap = new OBitmap(w, h);
    bitmap->command = command;
    bitmap->command_arg1 = arg1;
    bitmap->command_arg2 = arg2;
    return bitmap;
}

// Counts the expire and frame-change hooks, so a test can check how many times the clip fires each
// one.
struct CountingClip : OClip {
    int expired = 0;
    int frame_changes = 0;
    void OnExpire() override { ++expired; }
    void OnFrameChanged() override { ++frame_changes; }
};

// Frame index after each of `ticks` ticks of `elapsed` ms.
std::vector<int> RunTicks(OClip& clip, int ticks, int elapsed)
{
    std::vector<int> shown;
    for (int i = 0; i < ticks; ++i) {
        clip.Animate(elapsed);
        shown.push_back(clip.frame);
    }
    return shown;
}

} // namespace

// With 10 ms ticks the frame changes on ticks 10, 20, 30, 40 and 50, so frame_time has to reach
// 100 before a frame advances. Five advances over four frames wrap: 5 mod 4 leaves frame 1, and
// layers[0] points at that frame's bitmap.
TEST(Clip, FramesAdvanceEveryFrameDurationAndWrap)
{
    OClip clip;
    for (int i = 0; i < 4; ++i)
        clip.AddFrame(Frame(2, 2));
    std::vector<int> changes;
    for (int tick = 1; tick <= 50; ++tick) {
        const int before = clip.frame;
        clip.Animate(10);
        if (clip.frame != before)
            changes.push_back(tick);
    }
    EXPECT_EQ(changes, (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(clip.frame, 1);
    EXPECT_EQ(clip.layers[0], clip.frames[1].get());
    // Time beyond the duration is dropped: a 150 ms tick still shows the next frame only.
    clip.Animate(150);
    EXPECT_EQ(clip.frame, 2);
    EXPECT_EQ(clip.frame_time, 0);
}

// Frame 1 carries command 1. The first 100 ms tick shows frame 1. After that the command fires
// each time frame 1 would be left, so the index stays 1 and halted is set. SetFrame still moves a
// halted clip, and frame 2 then stays put because halted blocks advancing.
TEST(Clip, StopHaltsAdvancingButNotSetFrame)
{
    OClip clip;
    clip.AddFrame(Frame(1, 1));
    clip.AddFrame(Frame(1, 1, 1));
    clip.AddFrame(Frame(1, 1));
    EXPECT_EQ(RunTicks(clip, 4, 100), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(clip.halted);
    clip.SetFrame(2);
    EXPECT_EQ(clip.layers[0], clip.frames[2].get());
    EXPECT_EQ(RunTicks(clip, 2, 100), (std::vector<int>{2, 2}));
}

// A command runs when its frame's time is up, not when the frame is first shown. Tick one moves
// the animation to frame 1 and life stays -1. Tick two runs command 2, which ends the parent (life
// 0, one OnExpire), while the animation's own life stays -1.
TEST(Clip, ExpireInAnAnimationEndsTheParent)
{
    CountingClip clip;
    OClip* animation = clip.AddAnimation();
    animation->AddFrame(Frame(1, 1));
    animation->AddFrame(Frame(1, 1, 2));
    clip.SetFrame(0, 0);
    clip.Animate(100);
    EXPECT_EQ(clip.life, -1);
    clip.Animate(100);
    EXPECT_EQ(clip.life, 0);
    EXPECT_EQ(clip.expired, 1);
    EXPECT_EQ(animation->life, -1);
}

// In these traces the first command argument acts as the frame and the second as the animation,
// the same order as SetFrame. Command 3 with (-1, 0) on frame 1 sends the animation back to frame
// 0, so its index alternates 1, 0, 1, 0.
TEST(Clip, JumpLoopsOrSwitchesTheParentsAnimation)
{
    OClip clip;
    OClip* first = clip.AddAnimation();
    first->AddFrame(Frame(1, 1));
    first->AddFrame(Frame(1, 1, 3, -1, 0)); // loop
    first->AddFrame(Frame(1, 1));
    OClip* second = clip.AddAnimation();
    for (int i = 0; i < 3; ++i)
        second->AddFrame(Frame(1, 1));
    clip.SetFrame(0, 0);
    // The animation keeps its own frame index; the parent's follows only its own SetFrame.
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        clip.Animate(100);
        shown.push_back(first->frame);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(clip.layers[0], first->frames[0].get());

    // With (2, 1) the same command now moves the parent. One tick reaches frame 1, and the next
    // runs the command, leaving the parent on animation 1, frame 2.
    first->frames[1]->command_arg1 = 2;
    first->frames[1]->command_arg2 = 1;
    clip.Animate(100);
    clip.Animate(100);
    EXPECT_EQ(clip.animation, 1);
    EXPECT_EQ(clip.frame, 2);
    EXPECT_EQ(clip.layers[0], second->frames[2].get());

    // A halted clip does not jump; a jump needing a parent does nothing without one.
    clip.SetFrame(1, 0);
    clip.halted = true;
    clip.Animate(100);
    EXPECT_EQ(clip.animation, 0);
    OClip lone;
    // Command 3 with (1, 0) on a clip that has no parent: the tick neither jumps nor advances, so
    // the frame stays 0.
    lone.AddFrame(Frame(1, 1, 3, 1, 0));
    lone.AddFrame(Frame(1, 1));
    lone.Animate(100);
    EXPECT_EQ(lone.frame, 0);
}

// Command 4 jumps and then halts. From frame 0 with (2, 1000), the first tick leaves the parent on
// animation 0 with the animation at frame 2. A second tick changes nothing.
TEST(Clip, JumpAndStopHaltsAfterTheJump)
{
    OClip clip;
    OClip* first = clip.AddAnimation();
    first->AddFrame(Frame(1, 1, 4, 2, 1000));
    first->AddFrame(Frame(1, 1));
    first->AddFrame(Frame(1, 1));
    OClip* second = clip.AddAnimation();
    second->AddFrame(Frame(1, 1));
    second->AddFrame(Frame(1, 1));
    clip.SetFrame(0, 0);
    clip.Animate(100);
    EXPECT_EQ(clip.animation, 0);
    EXPECT_EQ(first->frame, 2);
    EXPECT_TRUE(clip.halted);
    clip.Animate(100);
    EXPECT_EQ(first->frame, 2);

    // Halted already: the jump to another animation still happens.
    first->frames[2]->command = 4;
    first->frames[2]->command_arg1 = 1;
    first->frames[2]->command_arg2 = 1;
    clip.Animate(100);
    EXPECT_EQ(clip.animation, 1);
    EXPECT_EQ(clip.frame, 1);
    EXPECT_TRUE(clip.halted);
}

// A duration of 0 freezes both frame and life: twenty 10 ms ticks leave frame 0 and life 50.
TEST(Clip, ZeroDurationStopsAnimationAndLife)
{
    OClip clip;
    clip.AddFrame(Frame(1, 1));
    clip.AddFrame(Frame(1, 1));
    clip.life = 50;
    clip.SetFrameDuration(0);
    RunTicks(clip, 20, 10);
    EXPECT_EQ(clip.frame, 0);
    EXPECT_EQ(clip.life, 50);
}

// Life counts down by the elapsed milliseconds, so 250 / 10 = 25 ticks reach 0. The loop's cap of
// 100 ticks only guards against a life that never ends.
TEST(Clip, LifeRunsOutOnTheTwentyFifthTenMillisecondTick)
{
    OClip clip;
    clip.AddFrame(Frame(1, 1));
    clip.life = 250;
    int ticks = 0;
    while (clip.life != 0 && ticks < 100) {
        clip.Animate(10);
        ++ticks;
    }
    EXPECT_EQ(ticks, 25);
    clip.life = 5;
    clip.Animate(10);
    EXPECT_EQ(clip.life, 0); // never below 0
}

// Out-of-range frame indexes, high or negative, fall back to frame 0. The three SetFrame calls
// give exactly three frame-change notifications, counting the call with -4 that lands where the
// clip already was.
TEST(Clip, OutOfRangeSelectionsPickZero)
{
    CountingClip clip;
    for (int i = 0; i < 3; ++i)
        clip.AddFrame(Frame(1, 1));
    clip.SetFrame(2);
    clip.SetFrame(7);
    EXPECT_EQ(clip.frame, 0);
    EXPECT_EQ(clip.layers[0], clip.frames[0].get());
    clip.SetFrame(-4);
    EXPECT_EQ(clip.frame, 0);
    EXPECT_EQ(clip.frame_changes, 3);

    OClip animated;
    animated.AddAnimation()->AddFrame(Frame(1, 1));
    OClip* second = animated.AddAnimation();
    second->AddFrame(Frame(1, 1));
    second->AddFrame(Frame(1, 1));
    // SetFrame(1, 1) picks frame 1 of the second animation, whose two frames set frame_count.
    // Frame 9 is out of range, so frame and animation both fall back to 0, and frame_count becomes
    // the first animation's 1.
    animated.SetFrame(1, 1);
    EXPECT_EQ(animated.frame_count, 2);
    animated.SetFrame(1, 9);
    EXPECT_EQ(animated.animation, 0);
    EXPECT_EQ(animated.frame, 0);
    EXPECT_EQ(animated.frame_count, 1);

    // With nothing to show, SetFrame still leaves exactly one layer, a null one.
    OClip empty;
    empty.SetFrame(3, 3);
    EXPECT_EQ(empty.layers.size(), 1u);
    EXPECT_EQ(empty.layers[0], nullptr);
}

// Width and height are maximised separately: 8 comes from the first animation and 9 from the
// second.
TEST(Clip, SizeIsTheLargestFrameOverAllAnimations)
{
    OClip clip;
    clip.AddAnimation()->AddFrame(Frame(8, 2));
    clip.AddAnimation()->AddFrame(Frame(3, 9));
    EXPECT_EQ(clip.width, 8);
    EXPECT_EQ(clip.height, 9);
    EXPECT_EQ(clip.animation_count, 2);

    // Frames and animations exclude each other: adding one kind empties the other.
    clip.x = 12;
    clip.AddFrame(Frame(1, 1));
    EXPECT_TRUE(clip.animations.empty());
    EXPECT_EQ(clip.frames.size(), 1u);
    EXPECT_EQ(clip.width, 1);
    EXPECT_EQ(clip.x, 0);
    clip.AddAnimation();
    EXPECT_TRUE(clip.frames.empty());
    EXPECT_EQ(clip.animation_count, 1);
}

// The copy points at the same pixel storage as the source frame, so Pixels() compares equal. After
// the source is destroyed, ShareCount reads 0, and the pixels and frame settings can still be read
// through the copy.
TEST(Clip, CopyOutlivesItsSourceAndSharesPixels)
{
    auto source = std::make_unique<OClip>();
    OClip* first = source->AddAnimation();
    auto* picture = Frame(4, 4, 3, -1, 0);
    picture->SetPixel(1, 1, 0x123456);
    picture->offset_x = 5;
    picture->colour_key = 0x00FF00;
    picture->translucency = 77;
    first->AddFrame(picture);
    source->AddAnimation()->AddFrame(Frame(6, 2));
    source->tag = 9;
    source->x = 30;

    OClip copy(source.get());
    copy.life = 3;
    copy.CopyFrom(source.get()); // copying again resets the fields the first copy changed
    // CopyFrom resets life to -1 and x to 0 but takes tag from the source. Width 6 is the widest
    // frame over both animations (4 and 6).
    EXPECT_EQ(copy.life, -1);
    EXPECT_EQ(copy.x, 0);
    EXPECT_EQ(copy.tag, 9);
    EXPECT_EQ(copy.width, 6);
    ASSERT_EQ(copy.animations.size(), 2u);
    // Each copied animation's parent is the copy, not the source.
    EXPECT_EQ(copy.animations[1]->parent, &copy);
    const OBitmap& copied = *copy.animations[0]->frames[0];
    EXPECT_EQ(copied.Pixels(), picture->Pixels());
    EXPECT_EQ(copy.layers[0], &copied);
    EXPECT_EQ(copy.frame_count, 1);

    source.reset();
    EXPECT_EQ(copied.ShareCount(), 0);
    EXPECT_EQ(copied.PixelAt(1, 1), 0x123456);
    EXPECT_EQ(copied.offset_x, 5);
    EXPECT_EQ(copied.colour_key, 0x00FF00);
    EXPECT_EQ(copied.translucency, 77);
    EXPECT_EQ(copied.command, 3);
    EXPECT_EQ(copied.command_arg1, -1);

    // Both null and self are ignored, so the two animations are still there afterwards.
    copy.CopyFrom(nullptr);
    copy.CopyFrom(&copy);
    EXPECT_EQ(copy.animations.size(), 2u);
}

TEST(Clip, SettersReachEveryFrame)
{
    OClip clip;
    OClip* first = clip.AddAnimation();
    auto* a = Frame(2, 2);
    a->SetPixel(0, 0, 0x111111);
    first->AddFrame(a);
    OClip* second = clip.AddAnimation();
    auto* b = Frame(2, 2);
    b->SetPixel(0, 0, 0x222222);
    second->AddFrame(b);

    // With -1, each frame takes its own top-left pixel as its colour key: 0x111111 and 0x222222.
    clip.SetColourKeyAll(-1);
    EXPECT_EQ(a->colour_key, 0x111111);
    EXPECT_EQ(b->colour_key, 0x222222);

    clip.last_visible = first->last_visible = true;
    // 300 is stored as given, not limited. The setter also clears last_visible on the clip and on
    // its animations.
    clip.SetTranslucencyAll(300);
    EXPECT_EQ(a->translucency, 300);
    EXPECT_EQ(b->translucency, 300);
    EXPECT_FALSE(clip.last_visible);
    EXPECT_FALSE(first->last_visible);

    // The second argument picks one animation. Index 1 sets only the second animation to 40, and
    // the first keeps 100. Index 5 is past both animations and sets all of them to 70, but not the
    // parent's own duration.
    clip.SetFrameDuration(40, 1);
    EXPECT_EQ(first->frame_duration, 100);
    EXPECT_EQ(second->frame_duration, 40);
    clip.SetFrameDuration(70, 5);
    EXPECT_EQ(first->frame_duration, 70);
    EXPECT_EQ(second->frame_duration, 70);
    EXPECT_EQ(clip.frame_duration, 100);
}
