// The control defaults: every input refused.
#include "ui/OClipControl.h"

// Every default refuses: false for each mouse event, 0 from KeyDown, and no effect for characters
// or focus.
bool OClipControl::MouseMove(int, int, bool)
{
    return false;
}
bool OClipControl::MouseDown(int, int)
{
    return false;
}
bool OClipControl::MouseUp(int, int)
{
    return false;
}
int OClipControl::KeyDown(int, int)
{
    return 0;
}
void OClipControl::CharTyped(int, int) {}
void OClipControl::SetFocus(bool) {}
