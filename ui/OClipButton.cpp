// The push button's looks under the pointer, the press, and the focus highlight.
#include "ui/OClipButton.h"

bool OClipButton::ShowLook(int look)
{
    if (animation == look)
        return false;
    SetFrame(0, look);
    return true;
}

bool OClipButton::MouseMove(int px, int py, bool button_held)
{
    if (!HitsVisible(px, py)) {
        SetFocus(false);
        return false;
    }
    return ShowLook(pressed && button_held ? Pressed : Highlighted);
}

bool OClipButton::MouseDown(int px, int py)
{
    if (!HitsVisible(px, py)) {
        SetFrame(0, animation);
        return false;
    }
    // A clip with a single look stays on it.
    SetFrame(0, animation_count < 2 ? animation : Pressed);
    pressed = true;
    return true;
}

bool OClipButton::MouseUp(int px, int py)
{
    return MouseMove(px, py, false);
}

int OClipButton::KeyDown(int, int)
{
    return 0;
}

void OClipButton::CharTyped(int, int) {}

void OClipButton::SetFocus(bool on)
{
    if (on) {
        if (!focused)
            ShowLook(Highlighted);
    } else {
        ShowLook(Normal);
    }
}
