// The controls panel, opened from the options: a row for each action with the key it has; a click on a
// key and then a press of another key binds it (a key another action had is swapped), and one button
// brings back the defaults. OK keeps the keys, Cancel forgets them.
#pragma once

#include <array>

#include "control/KeyBindings.h"
#include "ui/AFramedWnd.h"

class AClipText;
class OClipButton;

class AControlsWnd : public AFramedWnd {
public:
    AControlsWnd(OWindowHost* owner, int x, int y, int width, int height);
    ~AControlsWnd() override;

    // The title, the rules, a row for each action, the defaults button, OK and Cancel, then the frame.
    bool Build() override;
    // Starts from the keys in use, waiting for no key.
    void Open(OEngine** slot) override;
    // While a row waits: Escape stops waiting, a key that can be bound is bound, a fixed one is
    // ignored. Otherwise Enter is OK and Escape Cancel; the repeats of the press that ended the wait
    // are ignored, so that a held Enter chosen for a row does not close the panel too.
    int KeyDown(int key, int modifiers) override;
    // A row's key: that row waits for a key; the defaults button brings back every default.
    void ButtonClicked(OClipControl* button) override;
    // key_bindings := the chosen keys; closes with result 0.
    void OnOk() override;
    // Closes with result 1: the keys stay as they were.
    void OnCancel() override;

    // Writes every row's key name (or the waiting row's prompt) into its key.
    void ShowKeys();

    KeyBindings chosen;      // the keys as the panel shows them
    int waiting_row = -1;    // the row whose key is being chosen; -1 for none
    int wait_ending_key = 0; // the key that ended the last wait, and its press (ui/HeldKeys.h)
    int wait_ending_press = 0;

    std::array<AClipText*, kPlayerActionCount> action_names{};
    std::array<OClipButton*, kPlayerActionCount> key_buttons{};
    std::array<AClipText*, kPlayerActionCount> key_names{};
    OClipButton* defaults_button = nullptr;
    OClip* upper_rule = nullptr;
    OClip* lower_rule = nullptr;
    AClipText* hint = nullptr;
};
