// The intro: the second picture after the first second, the hand-over after six seconds or at a key
// or a click, and the end of the program when one of its pictures is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenKit.h"
#include "game/AMyGame.h"
#include "platform/HeadlessPlatform.h"
#include "screens/AIntroWnd.h"
#include "ui/ClipWriter.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/OBitmap.h"
#include "ui/ScreenSlots.h"

namespace {

// A clip file of `frames` frames of w x h, each showing the next frame after 100 ms.
void WriteClip(const std::filesystem::path& path, int w, int h, int frames)
{
    // Each frame gets its own image, so the two-frame backdrop clip holds two distinct pictures.
    ClipWriter writer;
    std::vector<ClipFrameRecord> records;
    for (int i = 0; i < frames; ++i) {
        OBitmap picture(w, h);
        picture.fill_colour = 0x204060 + i;
        picture.Fill();
        ClipFrameRecord record;
        record.image = writer.AddImage(picture);
        // Every frame is written with this same value; the backdrop check at the start of the
        // first test expects a different key on its current frame.
        record.colour_key = -2; // no key
        records.push_back(record);
    }
    writer.AddAnimation(records);
    ASSERT_TRUE(writer.WriteFile(path.string()));
}

// The three clips are written into the test folder before the intro is built, because the intro's
// constructor reads them from the data folder.
class Intro : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        std::filesystem::create_directories(folder / "clp");
        // The backdrop has two frames so that a change from frame 0 to frame 1 shows how far its
        // animation has run.
        WriteClip(folder / "clp" / "i1.clp", 400, 400, 2);
        // The picture widths set the expected positions: (400 − 200) / 2 = 100 for this one and
        // (400 − 220) / 2 = 90 for the next.
        WriteClip(folder / "clp" / "i2.clp", 200, 100, 1);
        WriteClip(folder / "clp" / "i3.clp", 220, 100, 1);
        SetDataFolder(folder.string());
        // A 1024 x 768 screen puts an 800 x 600 window at ((1024 − 800) / 2, (768 − 600) / 2) =
        // (112, 84), the move that HandedOver expects.
        platform.screen_width = 1024;
        platform.screen_height = 768;
        SetDesktopPlatform(&platform);
        game_screen = new AMyGame(&host);
        intro = std::make_unique<AIntroWnd>(&host, 0, 0, 400, 400);
        // Opening makes the intro the active screen, so tests can see the hand-over as
        // active_screen changing to the game screen.
        intro->Open(&active_screen);
    }
    void TearDown() override
    {
        // The intro is destroyed first, while the game screen it hands over to still exists.
        intro.reset();
        delete game_screen;
        // The platform is a fixture member, so the desktop must stop pointing at it before the
        // fixture goes away.
        SetDesktopPlatform(nullptr);
        LibraryTest::TearDown();
    }
    bool HandedOver() const
    {
        // The single-element vector means exactly one window move was recorded, and it was to that
        // rectangle.
        return active_screen == game_screen && !intro->back_buffer &&
               host.moves == std::vector<FakeWindowHost::Move>{{112, 84, 800, 600}};
    }

    HeadlessPlatform platform;
    FakeWindowHost host;
    std::unique_ptr<AIntroWnd> intro;
};

TEST_F(Intro, SixteenMillisecondTicksSwapAtTheSixtyThirdAndLeaveAtTheThreeHundredSeventySixth)
{
    EXPECT_EQ(intro->clips.size(), 3u);
    EXPECT_EQ(intro->first_picture->x, 100);
    EXPECT_EQ(intro->second_picture->x, 90);
    EXPECT_EQ(intro->backdrop->CurrentFrame()->colour_key, 0x004129);
    // 62 ticks of 16 ms come to 992 ms, still short of the one-second swap.
    int tick = 0;
    while (tick < 62)
        ++tick, intro->Tick(16);
    EXPECT_TRUE(intro->first_picture->visible);
    EXPECT_FALSE(intro->second_picture->visible);
    ++tick, intro->Tick(16); // 1008 ms
    EXPECT_FALSE(intro->first_picture->visible);
    EXPECT_TRUE(intro->second_picture->visible);
    // 375 ticks come to exactly 6000 ms and the intro must still be active, so the hand-over needs
    // more than six seconds.
    while (tick < 375)
        ++tick, intro->Tick(16); // 6000 ms
    EXPECT_EQ(active_screen, intro.get());
    ++tick, intro->Tick(16); // 6016 ms
    EXPECT_TRUE(HandedOver());
    // The intro's clock is reset to zero once it hands over.
    EXPECT_EQ(intro->shown_ms, 0u);
}

TEST_F(Intro, OneLongTickSwapsAndLeavesWithoutAnimating)
{
    // The swap and the hand-over both happen in this one tick, yet the backdrop stays on frame 0,
    // because the animation advances at most 10 ms per tick.
    intro->Tick(7000);
    EXPECT_FALSE(intro->first_picture->visible);
    EXPECT_TRUE(intro->second_picture->visible);
    EXPECT_EQ(intro->backdrop->frame, 0);
    EXPECT_TRUE(HandedOver());
}

TEST_F(Intro, TicksAnimateAtMostTenMillisecondsAtATime)
{
    for (int i = 0; i < 9; ++i)
        intro->Tick(30); // 90 ms of clip time, not 270
    EXPECT_EQ(intro->backdrop->frame, 0);
    intro->Tick(30);
    EXPECT_EQ(intro->backdrop->frame, 1);
}

TEST_F(Intro, KeyOrReleaseInTheFirstSecondHandsOverAtOnce)
{
    for (const bool by_key : {true, false}) {
        SCOPED_TRACE(by_key ? "key" : "release");
        host.moves.clear();
        // The intro is reused after each hand-over, so the moves and the active screen are reset
        // and it is opened again.
        active_screen = nullptr;
        intro->Open(&active_screen);
        // 30 ticks of 16 ms come to 480 ms, inside the first second, so the first picture is still
        // showing when the intro is left.
        for (int i = 0; i < 30; ++i)
            intro->Tick(16);
        if (by_key)
            intro->KeyDown(' ', 0);
        else
            EXPECT_EQ(intro->MouseUp(200, 200), nullptr);
        EXPECT_TRUE(HandedOver());
        EXPECT_TRUE(intro->first_picture->visible);
    }
}

TEST_F(Intro, PressAndMovesDoNotEndIt)
{
    // Only a release ends the intro. A press or a move leaves it running.
    intro->MouseDown(10, 10);
    intro->MouseMove(20, 20);
    EXPECT_EQ(active_screen, intro.get());
}

TEST_F(Intro, AMissingPictureIsReportedOnceAndMarksTheIntroFailed)
{
    std::filesystem::remove(folder / "clp" / "i2.clp");
    SetDesktopPlatform(nullptr); // the message then goes to standard error
    testing::internal::CaptureStderr();
    AIntroWnd failed(&host, 0, 0, 400, 400);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(failed.failed);
    EXPECT_NE(said.find("File i2.clp not found!!!"), std::string::npos) << said;
    // i3.clp is still on disk, so the message must name only the picture that is missing.
    EXPECT_EQ(said.find("i3.clp"), std::string::npos) << said;
    EXPECT_FALSE(intro->failed); // the fixture's, built with every picture
}

} // namespace
