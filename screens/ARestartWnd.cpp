// The restart question: OK ends any demo, reseeds the generator and asks for a new game.
#include "screens/ARestartWnd.h"

#include "data/Random.h"
#include "game/AMyGame.h"
#include "screens/ConfirmButtons.h"

bool ARestartWnd::Build()
{
    if (ok_button == nullptr)
        MakeConfirmation(*this, BackgroundClipId::RestartTitle);
    return ASmallWnd::Build();
}

void ARestartWnd::OnOk()
{
    if (game_screen != nullptr) {
        if (game_screen->demo)
            game_screen->RestoreSnapshot();
        game_screen->demo = false;
    }
    Close(0);
    SeedRandom(ProcessClock());
    if (game_screen != nullptr)
        game_screen->restart_requested = true;
}

void ARestartWnd::OnCancel()
{
    Close(1);
}
