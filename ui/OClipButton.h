// A push button: animation 0 normal, 1 pressed, 2 highlighted; the screen clicks it when press and
// release both hit it.
#pragma once

#include "ui/OClipControl.h"

class OClipButton : public OClipControl {
public:
    OClipButton() = default;
    explicit OClipButton(const OClip* source) : OClipControl(source) {}

    // Answers true only when the look changes.
    bool MouseMove(int x, int y, bool button_held) override;
    bool MouseDown(int x, int y) override;
    // As MouseMove with the button up: a release over a pressed button turns it from look 1 to 2.
    bool MouseUp(int x, int y) override;
    int KeyDown(int key, int modifiers) override;
    void CharTyped(int character, int modifiers) override;
    // Highlights (on) or shows the normal look (off); a button never takes the focus itself.
    void SetFocus(bool on) override;

protected:
    enum Look : int { Normal = 0, Pressed = 1, Highlighted = 2 };

    bool HitsVisible(int px, int py) const { return visible && Hits(px, py); }
    // SetFrame(0, look) unless the clip shows it already; true when it changed.
    bool ShowLook(int look);
};
