// The controls panel: opened from the options, a click on a key and a press bind it (swapping with the
// action that had it), fixed keys are ignored, Back to defaults, and OK or Cancel.
#include <gtest/gtest.h>

#include "PanelKit.h"
#include "control/KeyBindings.h"
#include "screens/PanelParts.h"
#include "ui/AClipText.h"
#include "ui/HeldKeys.h"
#include "ui/OClipButton.h"
#include "ui/ScreenSlots.h"

namespace {

class Controls : public PanelTest {
protected:
    // Panel 2 of the game screen is the options panel. The controls panel is reached only through
    // its button, so Escape and OK return to the options.
    void OpenControls()
    {
        game->ShowPanel(2);
        ASSERT_EQ(active_screen, options.get());
        Click(*options, options->controls_button);
        ASSERT_EQ(active_screen, controls.get());
    }
    // Clicking a row's key button makes the panel wait on that row, whose index is the action's
    // number; the next key pressed is then offered for that action.
    void Choose(PlayerAction action, int key)
    {
        Click(*controls, controls->key_buttons[static_cast<int>(action)]);
        ASSERT_EQ(controls->waiting_row, static_cast<int>(action));
        Key(key);
    }
};

TEST_F(Controls, OpensFromTheOptionsOverThemAndGoesBackToThem)
{
    OpenControls();
    // The panel edits a copy, `chosen`, which starts out equal to the live bindings.
    EXPECT_EQ(controls->chosen, key_bindings);
    for (int row = 0; row < kPlayerActionCount; ++row) {
        EXPECT_TRUE(IsOnScreen(*controls, controls->key_buttons[row])) << row;
        EXPECT_TRUE(IsOnScreen(*controls, controls->key_names[row])) << row;
    }
    Shot("controls_opened");
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, options.get());
}

TEST_F(Controls, AChosenKeyIsSwappedAndKeptOnOk)
{
    OpenControls();
    Choose(PlayerAction::Drop, key_code::kEnter);
    // A waiting_row of −1 means no row is waiting, so Enter acts as OK again.
    EXPECT_EQ(controls->waiting_row, -1);
    EXPECT_EQ(controls->chosen.KeyOf(PlayerAction::Drop), key_code::kEnter);
    // Left takes Enter: Drop gets Left's arrow.
    Choose(PlayerAction::Left, key_code::kEnter);
    EXPECT_EQ(controls->chosen.KeyOf(PlayerAction::Left), key_code::kEnter);
    EXPECT_EQ(controls->chosen.KeyOf(PlayerAction::Drop), key_code::kLeft);
    EXPECT_EQ(key_bindings, KeyBindings::Defaults()) << "nothing changes before OK";
    Shot("controls_swapped");
    // Enter is OK again once no key is being chosen.
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, options.get());
    EXPECT_EQ(key_bindings.KeyOf(PlayerAction::Left), key_code::kEnter);
    EXPECT_EQ(key_bindings.KeyOf(PlayerAction::Drop), key_code::kLeft);
    // Kept in the settings file as well.
    ASSERT_TRUE(game->SaveSettings());
    key_bindings = KeyBindings::Defaults();
    game->LoadSettings();
    EXPECT_EQ(key_bindings.KeyOf(PlayerAction::Left), key_code::kEnter);
}

TEST_F(Controls, AHeldKeyChosenForARowDoesNotCloseThePanelAsItRepeats)
{
    OpenControls();
    Click(*controls, controls->key_buttons[static_cast<int>(PlayerAction::Drop)]);
    // Enter is recorded as held down before it is delivered, as the main window does for a real
    // press.
    NoteKeyDown(key_code::kEnter);
    Key(key_code::kEnter);
    EXPECT_EQ(controls->chosen.KeyOf(PlayerAction::Drop), key_code::kEnter);
    // A second key-down with no key-up in between is a repeat of the same press, so it must not
    // count as OK.
    NoteKeyDown(key_code::kEnter); // the platform's repeats of the same press
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, controls.get());
    // A new press is OK.
    NoteKeyUp(key_code::kEnter);
    NoteKeyDown(key_code::kEnter);
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, options.get());
    // The held-key record is cleared so that a still-held Enter does not carry over into the next
    // test.
    ReleaseAllKeys();
}

TEST_F(Controls, FixedKeysAndEscapeLeaveTheKeysAsTheyWere)
{
    OpenControls();
    // F1, Pause and M are fixed keys. Choosing one leaves the row waiting instead of binding it.
    for (int fixed : {key_code::kF1, key_code::kPause, int('M')}) {
        Choose(PlayerAction::Drop, fixed);
        EXPECT_EQ(controls->waiting_row, static_cast<int>(PlayerAction::Drop)) << fixed;
        Shot("controls_waiting");
        Key(key_code::kEscape); // stops waiting, does not close
        EXPECT_EQ(controls->waiting_row, -1);
        EXPECT_EQ(active_screen, controls.get());
    }
    EXPECT_EQ(controls->chosen, KeyBindings::Defaults());
}

TEST_F(Controls, BackToDefaultsIsOneClickAndCancelForgetsTheChoice)
{
    // A non-default binding in the live keys shows that Back to defaults changes only the copy
    // until OK.
    ASSERT_TRUE(key_bindings.Bind(PlayerAction::TurnRight, 'Z'));
    OpenControls();
    Choose(PlayerAction::Pause, 'Q');
    Click(*controls, controls->defaults_button);
    EXPECT_EQ(controls->chosen, KeyBindings::Defaults());
    EXPECT_EQ(key_bindings.KeyOf(PlayerAction::TurnRight), 'Z');
    Click(*controls, controls->defaults_button);
    Key(key_code::kEnter);
    EXPECT_EQ(key_bindings, KeyBindings::Defaults());

    // After OK the options panel is active again, so the controls panel is reopened from its
    // button.
    Click(*options, options->controls_button);
    Choose(PlayerAction::Pause, 'Q');
    Click(*controls, controls->cancel_button);
    EXPECT_EQ(active_screen, options.get());
    // Cancel drops the Q chosen for Pause, and the live keys keep the defaults that were committed
    // above.
    EXPECT_EQ(key_bindings, KeyBindings::Defaults());
}

} // namespace
