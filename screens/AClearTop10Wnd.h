// The question before the top ten of the current game and difficulty is cleared.
#pragma once

#include "ui/ASmallWnd.h"

class AClearTop10Wnd : public ASmallWnd {
public:
    AClearTop10Wnd(OWindowHost* owner, int x, int y, int width, int height) : ASmallWnd(owner, x, y, width, height)
    {
        background_colour = 0xCECCCE; // the panels' light grey
    }

    // The title and the confirm and cancel buttons, then the frame.
    bool Build() override;
    // Closes with result 0: clear.
    void OnOk() override;
    // Closes with result 1: keep.
    void OnCancel() override;
};
