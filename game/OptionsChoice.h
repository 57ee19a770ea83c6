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
    // The landing shadow box.
    virtual bool ChosenLandingShadow() const = 0;
    // The speed bar's value, min_game_speed..max_game_speed.
    virtual int ChosenSpeed() const = 0;
};
