// The question before the current game is abandoned for a new one.
#pragma once

#include "ui/ASmallWnd.h"

class ARestartWnd : public ASmallWnd {
public:
    ARestartWnd(OWindowHost* owner, int x, int y, int width, int height) : ASmallWnd(owner, x, y, width, height) {}

    // The title and the two buttons, then the frame.
    bool Build() override;
    // Ends a running demo with the options it interrupted, closes with result 0, reseeds the random
    // generator and asks the game screen for a new game.
    void OnOk() override;
    // Closes with result 1.
    void OnCancel() override;
};
