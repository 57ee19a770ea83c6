// A row of check boxes on a screen that shows a level: setting n lights segments 0 to n.
#pragma once

#include <vector>

class OClip;
class OClipCheckBox;
class OEngine;

class AProgressBar {
public:
    // Places segment_count check boxes copied from segment_template (the program passes button
    // clip 21) side by side from (x - 1, y), each overlapping the one before by a pixel, at depth z.
    // The label, when given, goes to the screen too. The screen owns everything placed.
    AProgressBar(OEngine* screen, const OClip* segment_template, int segment_count, double x, double y, OClip* label,
                 double z);
    AProgressBar(const AProgressBar&) = delete;
    AProgressBar& operator=(const AProgressBar&) = delete;

    // Virtual operations, in protocol order.
    // SetValue(its index) when the box is one of the segments; false otherwise. The owning screen
    // calls it with the control its MouseUp returned.
    virtual bool SelectSegment(OClipCheckBox* box);
    // Takes the segments (last first) and the label off the screen.
    virtual ~AProgressBar();

    // Lights segments 0 to n, so n equal to the segment count lights them all; beyond that nothing
    // changes.
    void SetValue(int n);

    OEngine* screen;
    std::vector<OClipCheckBox*> segments; // left to right, owned by the screen
    int value = 0;
    OClip* label = nullptr; // owned by the screen
    double x;
    double y;
    double z;
};
