// The question before the top ten of the current game and difficulty is cleared; it names that game.
#pragma once

#include "ui/ASmallWnd.h"

class AClipText;

class AClearTop10Wnd : public ASmallWnd {
public:
    AClearTop10Wnd(OWindowHost* owner, int x, int y, int width, int height) : ASmallWnd(owner, x, y, width, height)
    {
        background_colour = 0xCECCCE; // the panels' light grey
    }
    ~AClearTop10Wnd() override;

    // The title and the confirm and cancel buttons, then the frame.
    bool Build() override;
    // Names the game screen's game and difficulty under the question and becomes active.
    void Open(OEngine** slot) override;
    OEngine* Close(int result) override;
    // Closes with result 0: clear.
    void OnOk() override;
    // Closes with result 1: keep.
    void OnCancel() override;

    AClipText* game_line = nullptr; // only while open
};
