// The options panel: the controls load from the game screen, act as described and reach it on OK; a
// new difficulty asks for a restart first.
#include <gtest/gtest.h>

#include "PanelKit.h"
#include "ui/OClipCheckBox.h"
#include "ui/ScreenSlots.h"

namespace {

// Tests the options panel through the shared panel fixture. Each test sets values on the game
// screen and opens the panel with ShowPanel(2). It then clicks boxes, signs, captions or speed
// segments, or presses keys, and checks both the panel's controls and the game screen. OK or Enter
// applies the changes at once, unless the chosen difficulty differs from the one at opening. In
// that case the restart dialog comes first: its OK applies everything and flags a restart, and its
// Escape returns to the panel. Escape on the panel leaves the game untouched. LevelBoxes and
// LitSegments take snapshots of check states so a whole row can be compared in one expectation.
class Options : public PanelTest {
protected:
    void OpenOptions()
    {
        // A failed ASSERT here returns only from this helper; the calling test goes on.
        game->ShowPanel(2);
        ASSERT_EQ(active_screen, options.get());
    }
    std::vector<bool> LevelBoxes() const
    {
        // The snapshot is taken in difficulty order 0, 1, 2; exactly one entry is true, because
        // the boxes act as one choice.
        return {options->level_boxes[0]->checked, options->level_boxes[1]->checked, options->level_boxes[2]->checked};
    }
    std::vector<bool> LitSegments() const
    {
        std::vector<bool> lit;
        // There is one entry per segment, left to right; the tests expect six segments.
        for (const OClipCheckBox* segment : options->speed_bar->segments)
            lit.push_back(segment->checked);
        return lit;
    }
};

TEST_F(Options, OpeningShowsTheGameScreensValues)
{
    // A speed of 2 lights the first three segments, that is speed + 1 segments from the left.
    game->level = 1;
    game->game_speed = 2;
    game->sound_on = false;
    game->autosave = true;
    OpenOptions();
    EXPECT_EQ(LevelBoxes(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(LitSegments(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(options->sound_box->checked);
    EXPECT_TRUE(options->autosave_box->checked);
    EXPECT_EQ(options->chosen_level, 1);
    // Both values equal the game level at opening; later tests show that only a chosen level
    // different from opening_level leads to the restart question.
    EXPECT_EQ(options->opening_level, 1);
    Shot("options_opened");
}

TEST_F(Options, SpeedSegmentsFromFirstToLast)
{
    OpenOptions();
    // The first segment means speed 0 and lights one segment; the last means speed 5 and lights
    // all six.
    Click(*options, options->speed_bar->segments.front());
    EXPECT_EQ(options->ChosenSpeed(), 0);
    EXPECT_EQ(LitSegments(), (std::vector<bool>{true, false, false, false, false, false}));
    Shot("options_speed_0");
    Click(*options, options->speed_bar->segments.back());
    EXPECT_EQ(options->ChosenSpeed(), 5);
    EXPECT_EQ(LitSegments(), std::vector<bool>(6, true));
    Shot("options_speed_5");
}

TEST_F(Options, OkWithoutANewDifficultyAppliesAtOnce)
{
    game->sound_on = true;
    game->autosave = false;
    game->game_speed = 3;
    OpenOptions();
    // Segment 1 sets speed 1, overriding the 3 set above; this is checked after OK.
    Click(*options, options->speed_bar->segments[1]);
    Click(*options, options->sound_box);
    Click(*options, options->autosave_box);
    // Another difficulty and back again asks nothing.
    Click(*options, options->level_boxes[2]);
    EXPECT_EQ(LevelBoxes(), (std::vector<bool>{false, false, true}));
    // Clicking the checked box again does not uncheck it, so the difficulty boxes never all go
    // blank.
    Click(*options, options->level_boxes[2]);
    EXPECT_EQ(LevelBoxes(), (std::vector<bool>{false, false, true})) << "one choice: the checked box stays";
    // Going back to level 0, the level at opening, means OK must not ask about a new game.
    Click(*options, options->level_boxes[0]);
    EXPECT_EQ(options->chosen_level, 0);
    Shot("options_changed");

    // OK goes straight back to the game, with no dialog, because the level is unchanged.
    Click(*options, options->ok_button);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_EQ(game->game_speed, 1);
    EXPECT_FALSE(game->sound_on);
    EXPECT_TRUE(game->autosave);
    EXPECT_EQ(game->level, 0);
    EXPECT_FALSE(game_screen->restart_requested);
}

TEST_F(Options, EscapeDiscardsEveryChange)
{
    OpenOptions();
    Click(*options, options->speed_bar->segments[0]);
    Click(*options, options->sound_box);
    Click(*options, options->level_boxes[1]);
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, game.get());
    // Speed 3, sound on and level 0 are the game's values after SetUp, since this test sets none
    // of them.
    EXPECT_EQ(game->game_speed, 3);
    EXPECT_TRUE(game->sound_on);
    EXPECT_EQ(game->level, 0);

    // The next opening shows the game screen's values again.
    OpenOptions();
    // A reopened panel reloads from the game, so the discarded clicks leave no trace.
    EXPECT_EQ(options->ChosenSpeed(), 3);
    EXPECT_TRUE(options->sound_box->checked);
    EXPECT_EQ(LevelBoxes(), (std::vector<bool>{true, false, false}));
}

TEST_F(Options, NewDifficultyConfirmedStartsANewGame)
{
    OpenOptions();
    Click(*options, options->level_boxes[2]);
    Click(*options, options->speed_bar->segments[4]);
    // Enter does what OK does; level 2 against opening level 0 brings up the restart dialog.
    Key(key_code::kEnter);
    ASSERT_EQ(active_screen, restart.get());
    Shot("options_restart_question");
    Click(*restart, restart->ok_button);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->game_speed, 4);
    // The flag stays set until the game screen handles it; Settle ticks until it clears.
    EXPECT_TRUE(game_screen->restart_requested);
    Settle();
    EXPECT_FALSE(game_screen->restart_requested);
}

TEST_F(Options, NewDifficultyCancelledKeepsTheOtherChanges)
{
    OpenOptions();
    Click(*options, options->level_boxes[1]);
    Click(*options, options->sound_box);
    Click(*options, options->ok_button);
    ASSERT_EQ(active_screen, restart.get());
    // Escape on the dialog brings back the options panel with only the difficulty reset to its
    // opening value; the sound change is kept.
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, options.get());
    EXPECT_EQ(options->chosen_level, 0);
    EXPECT_EQ(LevelBoxes(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(options->sound_box->checked) << "the other change is still shown";
    // With the level back at its opening value, the second OK applies the rest without asking.
    Click(*options, options->ok_button);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_EQ(game->level, 0);
    EXPECT_FALSE(game->sound_on);
    EXPECT_FALSE(game_screen->restart_requested);
}

TEST_F(Options, ACaptionClickActsAsItsBox)
{
    game->sound_on = true;
    game->autosave = false;
    OpenOptions();
    // The difficulty signs select, in any order; a second click on the chosen one keeps it.
    for (int level : {2, 1, 1, 0, 2}) {
        Click(*options, options->level_signs[level]);
        std::vector<bool> expected(3, false);
        expected[level] = true;
        EXPECT_EQ(LevelBoxes(), expected) << "sign " << level;
        EXPECT_EQ(options->chosen_level, level);
    }
    Shot("options_sign_clicked");
    // Sound starts on, so one caption click turns the box off.
    Click(*options, options->sound_caption);
    EXPECT_FALSE(options->sound_box->checked);
    Click(*options, options->autosave_caption);
    EXPECT_TRUE(options->autosave_box->checked);
    // Two more caption clicks toggle off and on again, leaving the box checked.
    Click(*options, options->autosave_caption);
    Click(*options, options->autosave_caption);
    EXPECT_TRUE(options->autosave_box->checked);
    // A click on the panel's empty grey changes nothing.
    Click(*options, options->upper_rule);
    EXPECT_EQ(LevelBoxes(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(options->sound_box->checked);

    // The last sign clicked chose level 2, which differs from opening level 0.
    Key(key_code::kEnter);
    ASSERT_EQ(active_screen, restart.get()) << "a sign's new difficulty asks for a new game as a box's does";
    Click(*restart, restart->ok_button);
    EXPECT_EQ(game->level, 2);
    EXPECT_FALSE(game->sound_on);
    EXPECT_TRUE(game->autosave);
}

TEST_F(Options, TheLandingShadowBoxAndItsCaptionSetTheOption)
{
    // Nothing in this test sets the option, so it is on from SetUp.
    EXPECT_TRUE(game->landing_shadow) << "on from the start";
    OpenOptions();
    EXPECT_TRUE(options->landing_shadow_box->checked);
    Click(*options, options->landing_shadow_caption);
    EXPECT_FALSE(options->landing_shadow_box->checked);
    Shot("options_landing_shadow_off");
    Click(*options, options->ok_button);
    EXPECT_FALSE(game->landing_shadow);

    OpenOptions();
    EXPECT_FALSE(options->landing_shadow_box->checked);
    Click(*options, options->landing_shadow_box);
    // Escape drops the re-check made just above.
    Key(key_code::kEscape);
    EXPECT_FALSE(game->landing_shadow) << "Escape keeps it off";
}

TEST_F(Options, TheMuteKeyAndTheSoundBoxAreOneSetting)
{
    game->sound_on = true;
    // The M key on the game screen toggles sound and shows mute_sign while sound is off.
    Key('M');
    EXPECT_FALSE(game->sound_on);
    OpenOptions();
    EXPECT_FALSE(options->sound_box->checked) << "the box shows the key's change";
    Click(*options, options->sound_box);
    Click(*options, options->ok_button);
    EXPECT_TRUE(game->sound_on);
    // Turning sound on through the options panel also removes the mute sign.
    EXPECT_EQ(game->mute_sign, nullptr);
    Key('M');
    EXPECT_FALSE(game->sound_on);
    EXPECT_NE(game->mute_sign, nullptr);
}

TEST_F(Options, EveryBoxIsLevelWithItsCaption)
{
    OpenOptions();
    const struct {
        const OClip* box;
        const OClip* caption;
    } pairs[] = {
        {options->level_boxes[0], options->level_signs[0]},
        {options->level_boxes[1], options->level_signs[1]},
        {options->level_boxes[2], options->level_signs[2]},
        {options->sound_box, options->sound_caption},
        {options->autosave_box, options->autosave_caption},
        {options->landing_shadow_box, options->landing_shadow_caption},
    };
    for (const auto& pair : pairs) {
        // Centres are computed in double to keep half pixels. For example, box y 100 and height 13
        // give 106.5, and caption y 101 and height 12 give 107.5, which are within 1.0.
        const double box_centre = pair.box->y + pair.box->height / 2.0;
        const double caption_centre = pair.caption->y + pair.caption->height / 2.0;
        EXPECT_NEAR(box_centre, caption_centre, 1.0) << "box at y " << pair.box->y;
        // The box's right edge may reach at most 5 pixels past the caption's left edge.
        EXPECT_LT(pair.box->x + pair.box->width, pair.caption->x + 6) << "the box stands before its caption";
    }
}

} // namespace
