// The small confirmation dialog over the game screen: the panel frame without the ornament, and ticks
// passed on uncut.
#pragma once

#include "ui/AFramedWnd.h"

class ASmallWnd : public AFramedWnd {
public:
    using AFramedWnd::AFramedWnd;

    // The screen's tick with the elapsed time unchanged.
    void Tick(int elapsed) override;
    // Becomes active and plays the opening sound; the top strip keeps its black picture.
    void Open(OEngine** slot) override;
    OEngine* Close(int result) override;
    // The frame without the ornament.
    bool Build() override;
};
