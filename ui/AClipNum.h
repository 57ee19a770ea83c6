// Shows an integer as a row of digit clips, all copied from one loaded clip in which animation n
// shows the digit n. Not a clip itself: the digits live on the screen it is given.
#pragma once

#include <string>
#include <vector>

#include "ui/OClip.h"

class OEngine;

class AClipNum {
public:
    // Loads the digit clip and places digit_count digits from (x, y) to the right, gap pixels
    // apart, at depth z, then shows the value. When the file cannot be loaded `failed` is set and
    // no digit is placed; the owner reports "Error: file %s not found!" and ends the program.
    AClipNum(OEngine* screen, const std::string& path, int value, int digit_count, double x, double y, int gap,
             double z);
    AClipNum(const AClipNum&) = delete;
    AClipNum& operator=(const AClipNum&) = delete;
    // Takes the digits off the screen, rightmost first; the screen must still exist.
    ~AClipNum();

    // Shows value modulo 10 to the power of digit_count (a negative digit shows 0). Animated
    // digits start on a random frame and run; leading positions (and the units of 0) rest on the
    // last frame of their digit, halted.
    void SetNumber(int value, bool animated);
    // Sets every digit running from a random frame (on) or halted on its last frame (off).
    void SetAnimated(bool on);

    OEngine* screen;
    OClip digit_template;       // animation n shows digit n
    std::vector<OClip*> digits; // leftmost first; owned by the screen
    int digit_count;
    double x;
    double y;
    double z;
    int gap;
    double width = 0; // (template width + gap) x digit_count
    double height = 0;
    bool failed = false; // the digit clip file could not be loaded

private:
    // Places position i again as a fresh copy of the template.
    void ResetDigit(size_t i);
    // 0 .. frames - 1 from one draw of the random generator.
    static int RandomFrame(int frames);
    static int LastFrame(const OClip& clip, int animation);
};
