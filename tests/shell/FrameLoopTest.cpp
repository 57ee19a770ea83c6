// The frame loop on a scripted clock: when ticks fire, what they are told, and how the loop ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/HeadlessPlatform.h"
#include "shell/OWindow.h"

namespace {

// Records ticks and key presses in order; a key press can hold the loop for a while, as a slow
// handler would; the window closes itself after a number of ticks.
class RecordingWindow : public OWindow {
public:
    explicit RecordingWindow(HeadlessPlatform& p) : OWindow(p), platform(p) {}

    bool OnCreate() override
    {
        ++creates;
        return create_result;
    }
    void OnDestroy() override { ++destroys; }
    void OnTick(int elapsed) override
    {
        log.push_back("tick " + std::to_string(elapsed));
        tick_times.push_back(platform.clock);
        if (static_cast<int>(tick_times.size()) == close_after_ticks) {
            platform.Inject(PlatformEventKind::KeyDown, 90); // already queued as the window goes
            Close();
        }
    }
    void OnKeyDown(int key, int modifiers) override
    {
        log.push_back("key " + std::to_string(key) + " " + std::to_string(modifiers));
        platform.clock += hold_ms;
    }

    HeadlessPlatform& platform;
    bool create_result = true;
    int creates = 0;
    int destroys = 0;
    int close_after_ticks = 3;
    uint32_t hold_ms = 0;
    std::vector<std::string> log;
    std::vector<uint32_t> tick_times;
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Create("Quorvane", "OMainWindow", 800, 600, 1));
        window.SetTickInterval(10);
    }

    HeadlessPlatform platform;
    RecordingWindow window{platform};
};

TEST_F(FrameLoop, LongHandlerYieldsOneLateTickAndNoCatchUp)
{
    platform.clock = 1000;
    window.hold_ms = 35;
    platform.Inject(PlatformEventKind::KeyDown, 65);
    EXPECT_EQ(window.Run(), 0);
    EXPECT_EQ(window.log, (std::vector<std::string>{"key 65 0", "tick 35", "tick 10", "tick 10"}));
    EXPECT_EQ(window.tick_times, (std::vector<uint32_t>{1035, 1045, 1055}));
    EXPECT_EQ(window.destroys, 1);
}

TEST_F(FrameLoop, TicksOnlyInPassesWithoutEvents)
{
    // Each event holds the loop past a tick interval; the tick still waits for the queue to empty.
    window.hold_ms = 20;
    window.close_after_ticks = 1;
    for (int key : {65, 66, 67})
        platform.Inject(PlatformEventKind::KeyDown, key);
    window.Run();
    EXPECT_EQ(window.log, (std::vector<std::string>{"key 65 0", "key 66 0", "key 67 0", "tick 60"}));
}

TEST_F(FrameLoop, ClockWrapAroundKeepsTicking)
{
    platform.clock = UINT32_MAX - 14; // wraps 15 ms into the run
    window.close_after_ticks = 4;
    window.Run();
    EXPECT_EQ(window.log, (std::vector<std::string>{"tick 10", "tick 10", "tick 10", "tick 10"}));
    EXPECT_EQ(window.tick_times, (std::vector<uint32_t>{UINT32_MAX - 4, 5, 15, 25}));
}

TEST_F(FrameLoop, WaitsForTheNextTickInsteadOfSpinning)
{
    window.close_after_ticks = 100;
    window.Run();
    EXPECT_EQ(window.tick_times.size(), 100u);
    // One wait per tick: the loop sleeps the rest of the interval rather than polling the clock.
    EXPECT_EQ(platform.wait_calls, 100);
}

// A window that stands still after its first tick, until a key comes; the key arrives after the loop
// has waited three times without a limit.
class StillWindow : public RecordingWindow {
public:
    using RecordingWindow::RecordingWindow;
    void OnTick(int elapsed) override
    {
        RecordingWindow::OnTick(elapsed);
        still = tick_times.size() == 1;
    }
    bool NeedsTicks() const override
    {
        if (still && platform.endless_waits == 3 && !key_sent) {
            key_sent = true;
            platform.Inject(PlatformEventKind::KeyDown, 65);
        }
        return !still;
    }

    bool still = false;
    mutable bool key_sent = false;
};

TEST(FrameLoopAtRest, SleepsUntilAnEventThenTicksWithTheWholeTimeSince)
{
    HeadlessPlatform platform;
    StillWindow window(platform);
    ASSERT_TRUE(window.Create("Quorvane", "OMainWindow", 800, 600, 1));
    window.SetTickInterval(10);
    window.Run();
    // No tick while still: three waits of a second each (the headless clock's step), then the key,
    // then one tick told all of it.
    EXPECT_EQ(window.log, (std::vector<std::string>{"tick 10", "key 65 0", "tick 3000", "tick 10"}));
    EXPECT_EQ(window.tick_times, (std::vector<uint32_t>{10, 3010, 3020}));
    EXPECT_EQ(platform.endless_waits, 4);
}

TEST_F(FrameLoop, QuitRequestEndsTheLoopAndOnDestroyRunsOnce)
{
    platform.modifiers = 1 | 2;
    platform.Inject(PlatformEventKind::KeyDown, 13);
    platform.Inject(PlatformEventKind::Quit);
    platform.Inject(PlatformEventKind::KeyDown, 14);
    EXPECT_EQ(window.Run(), 0);
    EXPECT_EQ(window.log, (std::vector<std::string>{"key 13 3"}));
    EXPECT_EQ(window.destroys, 1);
    EXPECT_EQ(platform.QueuedEvents(), 1u); // nothing is taken after the quit request
}

TEST_F(FrameLoop, CloseEndsTheLoopBeforeAnotherEventIsTaken)
{
    window.close_after_ticks = 1;
    EXPECT_EQ(window.Run(), 0);
    EXPECT_TRUE(platform.closed);
    EXPECT_EQ(window.log, (std::vector<std::string>{"tick 10"}));
    EXPECT_EQ(platform.QueuedEvents(), 1u);
    EXPECT_EQ(window.destroys, 1);
}

struct CreateCase {
    const char* name;
    bool open_succeeds;
    bool create_succeeds;
    bool on_create_result;
    bool expected;
    const char* message; // empty: no message box
    int creates;
    int destroys;
};

class CreateFailures : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreateFailures, ReportAndCleanUpAsExpected)
{
    const CreateCase& c = GetParam();
    HeadlessPlatform platform;
    platform.open_succeeds = c.open_succeeds;
    platform.create_succeeds = c.create_succeeds;
    RecordingWindow window(platform);
    window.create_result = c.on_create_result;
    EXPECT_EQ(window.Create("Quorvane", "OMainWindow", 800, 600, 1), c.expected);
    if (*c.message) {
        ASSERT_EQ(platform.message_boxes.size(), 1u);
        EXPECT_EQ(platform.message_boxes[0].caption, "Error");
        EXPECT_EQ(platform.message_boxes[0].text, c.message);
    } else {
        EXPECT_TRUE(platform.message_boxes.empty());
    }
    EXPECT_EQ(window.creates, c.creates);
    EXPECT_EQ(window.destroys, c.destroys);
}

INSTANTIATE_TEST_SUITE_P(
    Window, CreateFailures,
    ::testing::Values(CreateCase{"NoWindowClass", false, true, true, false, "Can't register window class", 0, 0},
                      CreateCase{"NoWindow", true, false, true, false, "Can't create window", 0, 0},
                      CreateCase{"OnCreateRefuses", true, true, false, false, "", 1, 1},
                      CreateCase{"Opens", true, true, true, true, "", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Window, CreateReadsSizeAndKeepsAtMost1023TitleCharacters)
{
    HeadlessPlatform platform;
    RecordingWindow window(platform);
    ASSERT_TRUE(window.Create(std::string(2000, 'q'), "OMainWindow", 0, 0, 1));
    EXPECT_EQ(window.title.size(), 1023u);
    EXPECT_GT(window.width, 0); // zero asks for the platform's default size
    EXPECT_EQ(window.width, platform.window_width);
    EXPECT_EQ(window.height, platform.window_height);
    EXPECT_EQ(platform.icon_width, platform.icon_height);
    EXPECT_GT(platform.icon_width, 0);
}

} // namespace
