// The question before the program ends: it says what becomes of the game in progress, and confirming
// saves the settings and closes the main window.
#pragma once

#include <string>

#include "ui/ASmallWnd.h"

class AClipText;

class AExitWnd : public ASmallWnd {
public:
    AExitWnd(OWindowHost* owner, int x, int y, int width, int height) : ASmallWnd(owner, x, y, width, height) {}

    // The title and the two buttons, then the frame.
    bool Build() override;
    // Writes the line under the question for the game screen's autosave as it is now, then opens.
    void Open(OEngine** slot) override;
    // Saves the settings and asks the main window to close; the teardown saves once more.
    void OnOk() override;
    // Closes with result 0.
    void OnCancel() override;

    // The line under the question: the game in progress is kept (autosave on) or lost.
    static const char* GameNote(bool autosave);

    AClipText* note = nullptr; // owned by the clip list once opened
    std::string note_text;     // what the note says
};
