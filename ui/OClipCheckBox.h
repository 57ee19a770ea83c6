// A two-state box: animation 0 unchecked, 1 checked; a clip with six or more animations also has
// pressed (2 unchecked, 3 checked) and highlighted (4 unchecked, 5 checked) looks.
#pragma once

#include "ui/OClipControl.h"

class OClipCheckBox : public OClipControl {
public:
    OClipCheckBox() = default;
    explicit OClipCheckBox(const OClip* source) : OClipControl(source) {}

    void Check();
    void Uncheck();

    bool MouseMove(int x, int y, bool button_held) override;
    bool MouseDown(int x, int y) override;
    // Every release over the box flips it, wherever the press was; the box is never pressed, so
    // screens read the answer or `checked` rather than waiting for a click.
    bool MouseUp(int x, int y) override;

    bool checked = false;

private:
    bool Rich() const { return animation_count >= 6; }
    int Plain() const { return checked ? 1 : 0; }
    int PressedLook() const { return Rich() ? (checked ? 3 : 2) : Plain(); }
};
