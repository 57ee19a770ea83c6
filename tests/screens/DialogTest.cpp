// The exit and restart confirmations: their layout, what confirming does, and the results they close with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "ScreenKit.h"
#include "game/AMyGame.h"
#include "platform/KeyCodes.h"
#include "screens/AExitWnd.h"
#include "screens/ARestartWnd.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"

namespace {

// The screen under a dialog: remembers the results its children closed with.
class Under : public OEngine {
public:
    using OEngine::OEngine;
    // Results are kept in the order the children closed.
    void ChildClosed(OEngine*, int result) override { results.push_back(result); }
    std::vector<int> results;
};

class Dialogs : public LibraryTest {
protected:
    // game_screen points at a fresh AMyGame whose settings file lies in the temporary folder, so
    // the tests can check whether a save happened. The screen under the dialogs is opened into
    // slot first, so closing a dialog hands slot back to it.
    void SetUp() override
    {
        LibraryTest::SetUp();
        game_screen = new AMyGame(&host);
        game_screen->settings_file = (folder / "quorvane.dat").string();
        under.Open(&slot);
    }
    void TearDown() override
    {
        // game_screen is deleted and reset to null, so no later test sees a dangling screen.
        delete game_screen;
        game_screen = nullptr;
        LibraryTest::TearDown();
    }

    FakeWindowHost host;
    Under under{&host, 0, 0, 800, 600};
    OEngine* slot = nullptr;
};

TEST_F(Dialogs, TitleAndButtonsComeFromTheLibrary)
{
    for (BackgroundClipId which : {BackgroundClipId::ExitTitle, BackgroundClipId::RestartTitle}) {
        std::unique_ptr<ASmallWnd> dialog;
        // Both dialogs use the same 285 × 173 rectangle, so they share one set of expected
        // positions.
        if (which == BackgroundClipId::ExitTitle)
            dialog = std::make_unique<AExitWnd>(&host, 259, 127, 285, 173);
        else
            dialog = std::make_unique<ARestartWnd>(&host, 259, 127, 285, 173);
        ASSERT_TRUE(dialog->Build());
        ASSERT_TRUE(dialog->title_clip && dialog->ok_button && dialog->cancel_button);
        EXPECT_EQ(dialog->title_clip->width, BackgroundClip(which)->width);
        // The title is centred with integer division.
        EXPECT_EQ(dialog->title_clip->x, (285 - BackgroundClip(which)->width) / 2);
        // The Yes button sits 35 px from the left, the No button 35 px from the right, and both
        // are 120 px down.
        EXPECT_EQ(dialog->ok_button->x, 35);
        EXPECT_EQ(dialog->ok_button->width, ButtonClip(ButtonClipId::Yes)->width);
        EXPECT_EQ(dialog->cancel_button->x, 285 - ButtonClip(ButtonClipId::No)->width - 35);
        EXPECT_EQ(dialog->ok_button->y, 120);
        EXPECT_EQ(dialog->cancel_button->z, -4);
        EXPECT_EQ(dialog->ornament, nullptr);
    }
}

TEST_F(Dialogs, ExitConfirmedSavesThenAsksTheWindowToClose)
{
    AExitWnd dialog(&host, 259, 127, 285, 173);
    dialog.Build();
    dialog.Open(&slot);
    dialog.KeyDown(key_code::kEnter, 0);
    // Confirming writes the settings file and asks the host to close exactly once.
    EXPECT_TRUE(std::filesystem::exists(folder / "quorvane.dat"));
    EXPECT_EQ(host.close_requests, 1);
}

TEST_F(Dialogs, TheExitQuestionSaysWhetherTheGameInProgressIsKept)
{
    AExitWnd dialog(&host, 259, 127, 285, 173);
    dialog.Build();
    const struct {
        bool autosave;
        const char* says;
    } cases[] = {{true, "kept"}, {false, "lost"}, {true, "kept"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.says);
        game_screen->autosave = each.autosave;
        dialog.Open(&slot);
        ASSERT_NE(dialog.note, nullptr);
        // The note text contains "kept" or "lost" according to autosave.
        EXPECT_NE(dialog.note_text.find(each.says), std::string::npos) << dialog.note_text;
        // One note at a time, in front of the title, between the question and the buttons.
        const auto notes = std::count_if(dialog.clips.begin(), dialog.clips.end(),
                                         [](const auto& clip) { return dynamic_cast<AClipText*>(clip.get()); });
        EXPECT_EQ(notes, 1);
        EXPECT_LT(dialog.note->z, dialog.title_clip->z);
        EXPECT_GE(dialog.note->y, 76);
        EXPECT_LE(dialog.note->y + dialog.note->height, dialog.ok_button->y);
        EXPECT_GE(dialog.note->x, 5);
        EXPECT_LE(dialog.note->x + dialog.note->width, 285 - 5);
        // On one line: a second one would be cut off by the buttons.
        const auto pen_after = [&](const std::string& text) {
            // The probe lays out the text in a clip of the note's style and width. The text fits
            // on one line exactly when its final pen_y matches that of a single character.
            AClipText probe(dialog.note->text_style, 0, 0, dialog.note->width, 200, "", 0);
            probe.Layout(text, static_cast<int>(AClipText::Mode::Centred), 0);
            return probe.pen_y;
        };
        EXPECT_EQ(pen_after(dialog.note_text), pen_after("x")) << dialog.note_text;
        // Escape closes the dialog, so the next case opens it afresh.
        dialog.KeyDown(key_code::kEscape, 0);
    }
    EXPECT_EQ(host.close_requests, 0);
}

TEST_F(Dialogs, CancelsCloseWithTheirResults)
{
    AExitWnd exit_dialog(&host, 259, 127, 285, 173);
    ARestartWnd restart_dialog(&host, 259, 127, 285, 173);
    exit_dialog.Build();
    restart_dialog.Build();

    exit_dialog.Open(&slot);
    exit_dialog.KeyDown(key_code::kEscape, 0);
    // By the button: press and release on it.
    restart_dialog.Open(&slot);
    const OClipButton& cancel = *restart_dialog.cancel_button;
    // The point lies 2 px inside the cancel button, in screen coordinates: the dialog origin plus
    // the button offset.
    const int cx = 259 + static_cast<int>(cancel.x) + 2;
    const int cy = 127 + static_cast<int>(cancel.y) + 2;
    restart_dialog.MouseDown(cx, cy);
    restart_dialog.MouseUp(cx, cy);

    // The exit dialog's Escape closed with 0, and the restart dialog's cancel button closed with
    // 1.
    EXPECT_EQ(under.results, (std::vector<int>{0, 1}));
    EXPECT_EQ(slot, &under);
    EXPECT_FALSE(game_screen->restart_requested);
    EXPECT_EQ(host.close_requests, 0);
    // Cancelling saves nothing.
    EXPECT_FALSE(std::filesystem::exists(folder / "quorvane.dat"));
}

TEST_F(Dialogs, RestartConfirmedDuringADemoBringsTheOptionsBack)
{
    ARestartWnd dialog(&host, 259, 127, 285, 173);
    dialog.Build();
    game_screen->sound_on = false;
    game_screen->level = 2;
    // The snapshot holds sound off and level 2. The demo then changes both, so confirming must
    // bring the snapshot back.
    game_screen->TakeSnapshot();
    game_screen->demo = true;
    game_screen->sound_on = true;
    game_screen->level = 0;

    dialog.Open(&slot);
    dialog.KeyDown(key_code::kEnter, 0);
    EXPECT_FALSE(game_screen->demo);
    EXPECT_FALSE(game_screen->sound_on);
    EXPECT_EQ(game_screen->level, 2);
    EXPECT_TRUE(game_screen->restart_requested);
    EXPECT_EQ(under.results, std::vector<int>{0});
    EXPECT_EQ(slot, &under);
}

TEST_F(Dialogs, RestartConfirmedOutsideADemoLeavesTheOptions)
{
    ARestartWnd dialog(&host, 259, 127, 285, 173);
    dialog.Build();
    game_screen->level = 1;
    dialog.Open(&slot);
    // Calling OnOk directly acts like Enter.
    dialog.OnOk();
    EXPECT_EQ(game_screen->level, 1);
    EXPECT_TRUE(game_screen->restart_requested);
    EXPECT_EQ(under.results, std::vector<int>{0});
}

} // namespace
