// A clip that takes mouse and keyboard input from its screen; base of buttons, text fields and
// check boxes. The defaults accept nothing.
#pragma once

#include "ui/OClip.h"

class OClipControl : public OClip {
public:
    OClipControl() = default;
    explicit OClipControl(const OClip* source) : OClip(source) {}

    // Coordinates are relative to the screen's origin. Results say whether the control took the event.
    virtual bool MouseMove(int x, int y, bool button_held);
    virtual bool MouseDown(int x, int y);
    virtual bool MouseUp(int x, int y);
    virtual int KeyDown(int key, int modifiers);
    virtual void CharTyped(int character, int modifiers);
    virtual void SetFocus(bool on);

    // True when (px, py) lies on the clip, both far edges included.
    bool Hits(double px, double py) const { return x <= px && px <= x + width && y <= py && py <= y + height; }

    bool pressed = false; // the button went down on this control and is not yet released
    bool focused = false; // receives KeyDown and CharTyped from the screen
};
