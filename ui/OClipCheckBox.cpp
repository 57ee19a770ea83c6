// The check box's looks under the pointer, and toggling on a click.
#include "ui/OClipCheckBox.h"

void OClipCheckBox::Check()
{
    checked = true;
    SetFrame(0, 1);
}

void OClipCheckBox::Uncheck()
{
    checked = false;
    SetFrame(0, 0);
}

bool OClipCheckBox::MouseMove(int px, int py, bool button_held)
{
    if (!Hits(px, py)) {
        // Leaving the box restores the plain look of its state.
        SetFrame(0, Plain());
        return false;
    }
    if (!Rich())
        SetFrame(0, Plain());
    else if (!button_held)
        SetFrame(0, checked ? 5 : 4);
    return true;
}

bool OClipCheckBox::MouseDown(int px, int py)
{
    if (!Hits(px, py)) {
        SetFrame(0, Plain());
        return false;
    }
    SetFrame(0, PressedLook());
    return true;
}

bool OClipCheckBox::MouseUp(int px, int py)
{
    if (!Hits(px, py)) {
        SetFrame(0, Plain());
        return false;
    }
    // The state flips before the look is chosen, so a rich unchecked box released shows look 3,
    // the pressed checked one.
    checked = !checked;
    SetFrame(0, PressedLook());
    return true;
}
