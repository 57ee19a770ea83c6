// The exit question: OK saves the settings and closes the main window.
#include "screens/AExitWnd.h"

#include "game/AMyGame.h"
#include "screens/ConfirmButtons.h"
#include "ui/OWindowHost.h"

bool AExitWnd::Build()
{
    if (ok_button == nullptr)
        MakeConfirmation(*this, BackgroundClipId::ExitTitle);
    return ASmallWnd::Build();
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
