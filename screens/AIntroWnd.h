// The first screen: a backdrop and two pictures for at most six seconds, then the game screen takes over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/OEngine.h"

class AIntroWnd : public OEngine {
public:
    // Loads "clp/i1.clp" to "clp/i3.clp"; a missing one is reported in a message and sets failed.
    AIntroWnd(OWindowHost* owner, int x, int y, int width, int height);

    // Shows the second picture after the first second and hands over after six.
    void Tick(int elapsed) override;
    // Any key hands over, then goes the usual way.
    int KeyDown(int key, int modifiers) override;
    // A release of the left button hands over; answers no control.
    OClipControl* MouseUp(int x, int y) override;
    // Starts the six seconds again.
    void Open(OEngine** slot) override;

    // The hand-over: closes the intro, opens the game screen and sizes the window to it, centred.
    virtual void Leave();

    uint32_t shown_ms = 0; // ms of ticks received since the screen was opened
    bool failed = false;   // a picture is missing: the program cannot start
    OClip* backdrop;
    OClip* first_picture;
    OClip* second_picture;

private:
    std::vector<std::unique_ptr<OClip>> not_loaded; // the pictures left empty after a failure
};
