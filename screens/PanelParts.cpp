// Library picture copies, and removal of clips whether or not a screen took them.
#include "screens/PanelParts.h"

#include <algorithm>

#include "ui/ClipLibraries.h"
#include "ui/OClipControl.h"
#include "ui/OEngine.h"

OClip* NewBackground(BackgroundClipId picture, double x, double y, double z)
{
    // A fresh copy of the library picture. The caller owns it until a screen takes it.
    auto* clip = new OClip(BackgroundClip(picture));
    clip->x = x;
    clip->y = y;
    clip->z = z;
    return clip;
}

bool IsOnScreen(const OEngine& screen, const OClip* clip)
{
    // Each owned clip of the screen is compared with the raw pointer. The scan is linear, so the
    // result is false for a clip the screen never took.
    return std::any_of(screen.clips.begin(), screen.clips.end(),
                       [clip](const auto& each) { return each.get() == clip; });
}

void RemoveClip(OEngine& screen, OClip* clip)
{
    if (clip == nullptr)
        return;
    // A clip the screen took goes through its DeleteClip, so the screen's list drops it as well.
    if (IsOnScreen(screen, clip))
        screen.DeleteClip(clip);
    else
        delete clip;
}

void RemoveControl(OEngine& screen, OClipControl* control)
{
    if (control == nullptr)
        return;
    if (IsOnScreen(screen, control))
        screen.DeleteControl(control);
    else
        delete control;
}

void DeleteUntaken(const OEngine& screen, std::initializer_list<OClip*> owned)
{
    // Null entries are skipped, so members that were already cleared can be passed.
    for (OClip* clip : owned)
        if (clip != nullptr && !IsOnScreen(screen, clip))
            delete clip;
}

::TextStyle PanelTextStyle()
{
    ::TextStyle style;
    style.face = "Times New Roman";
    style.size = 12;
    style.colour = 0x8000B4;
    // The key colour is one step above the panel grey: 0xCECCCE + 1 = 0xCECCCF.
    style.back_colour = kPanelBackgroundColour + 1;
    style.style = TextStyle::Bold | TextStyle::Italic;
    return style;
}
