// The exit question: a line under it tells whether the game in progress is kept; OK saves the
// settings and closes the main window.
#include "screens/AExitWnd.h"

#include "game/AMyGame.h"
#include "screens/ConfirmButtons.h"
#include "screens/PanelParts.h"
#include "ui/AClipText.h"
#include "ui/OWindowHost.h"

namespace {

// The note fills the gap between the question (centred at y 60) and the buttons (from y 120).
constexpr int kNoteInset = 12;
constexpr int kNoteTop = 84;
constexpr int kNoteHeight = 30;
constexpr double kNoteDepth = -5;

} // namespace

const char* AExitWnd::GameNote(bool autosave)
{
    return autosave ? "Your game is kept for next time." : "Autosave is off: this game is lost.";
}

bool AExitWnd::Build()
{
    if (ok_button == nullptr)
        MakeConfirmation(*this, BackgroundClipId::ExitTitle);
    return ASmallWnd::Build();
}

void AExitWnd::Open(OEngine** slot)
{
    RemoveClip(*this, note);
    note_text = GameNote(game_screen != nullptr && game_screen->autosave);
    note = new AClipText(PanelTextStyle(), kNoteInset, kNoteTop, width - 2 * kNoteInset, kNoteHeight, note_text,
                         static_cast<int>(AClipText::Mode::Centred));
    note->z = kNoteDepth;
    AddClip(note);
    ASmallWnd::Open(slot);
}

void AExitWnd::OnOk()
{
    if (game_screen != nullptr)
        game_screen->SaveSettings();
    if (owner != nullptr)
        owner->Close();
}

void AExitWnd::OnCancel()
{
    Close(0);
}
