// The question before the program ends: confirming saves the settings and closes the main window.
#pragma once

#include "ui/ASmallWnd.h"

class AExitWnd : public ASmallWnd {
public:
    AExitWnd(OWindowHost* owner, int x, int y, int width, int height) : ASmallWnd(owner, x, y, width, height) {}

    // The title and the two buttons, then the frame.
    bool Build() override;
    // Saves the settings and asks the main window to close; the teardown saves once more.
    void OnOk() override;
    // Closes with result 0.
    void OnCancel() override;
};
