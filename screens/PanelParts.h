// Pieces the tall panels share: copies of library pictures, centring, and taking clips off a screen
// whether or not the screen ever took them (an empty library picture is never taken).
#pragma once

#include <initializer_list>

#include "ui/ClipIndex.h"
#include "ui/TextStyle.h"

class OClip;
class OClipControl;
class OEngine;

// The light grey behind every panel and dialog.
inline constexpr int kPanelBackgroundColour = 0xCECCCE;

// The panels' lettering: Times New Roman 12, purple, bold italic, keyed out on a step off the panel's
// grey (which the text never uses) so that smoothed glyph edges blend into the panel.
::TextStyle PanelTextStyle();

// The x that centres an element of the given width on a panel, truncated toward zero.
constexpr int Centred(int panel_width, int element_width)
{
    return (panel_width - element_width) / 2;
}

// A new copy of the background clip at (x, y) and depth z; empty when the library lacks it.
OClip* NewBackground(BackgroundClipId picture, double x = 0, double y = 0, double z = 0);

bool IsOnScreen(const OEngine& screen, const OClip* clip);

// Takes the clip (or control) off the screen and deletes it; one the screen never took is deleted
// all the same. Null is ignored.
void RemoveClip(OEngine& screen, OClip* clip);
void RemoveControl(OEngine& screen, OClipControl* control);

// Deletes those clips the screen never took; the screen deletes the others itself.
void DeleteUntaken(const OEngine& screen, std::initializer_list<OClip*> owned);
