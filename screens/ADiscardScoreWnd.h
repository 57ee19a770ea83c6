// The question before a score worth a place in the top ten is thrown away unrecorded.
#pragma once

#include <string>

#include "ui/ASmallWnd.h"

class AClipText;

class ADiscardScoreWnd : public ASmallWnd {
public:
    ADiscardScoreWnd(OWindowHost* owner, int x, int y, int width, int height);
    ~ADiscardScoreWnd() override;

    // The title and the confirm and cancel buttons, then the frame.
    bool Build() override;
    // Shows the game line (which game the score was made in) and becomes active.
    void Open(OEngine** slot) override;
    OEngine* Close(int result) override;
    // Closes with result 0: throw the score away.
    void OnOk() override;
    // Closes with result 1: keep it and go back to the name.
    void OnCancel() override;

    // The text of the game line; set before Open.
    std::string game_text;
    AClipText* game_line = nullptr; // only while open
};
