// What the game screen reads from the options panel when it closes with OK.
#pragma once

// The options panel implements this; the game screen finds it with dynamic_cast in ChildClosed.
class OptionsChoice {
public:
    virtual ~OptionsChoice() = default;

    // The difficulty chosen in the panel, 0..2.
    virtual int ChosenLevel() const = 0;
    // The sound and autosave boxes.
    virtual bool ChosenSound() const = 0;
    virtual bool ChosenAutosave() const = 0;
    // The speed bar's value, 0..5.
    virtual int ChosenSpeed() const = 0;
};
