// The discard-score question: Yes closes with 0 (throw the score away), No with 1 (keep it).
#include "screens/ADiscardScoreWnd.h"

#include "screens/ConfirmButtons.h"
#include "screens/GameLine.h"
#include "screens/PanelParts.h"
#include "ui/AClipText.h"

ADiscardScoreWnd::ADiscardScoreWnd(OWindowHost* owner, int x, int y, int width, int height)
    : ASmallWnd(owner, x, y, width, height)
{
    background_colour = kPanelBackgroundColour;
}

ADiscardScoreWnd::~ADiscardScoreWnd()
{
    DeleteUntaken(*this, {game_line});
}

bool ADiscardScoreWnd::Build()
{
    // The title and buttons are made only once, while there is no OK button yet.
    if (ok_button == nullptr)
        MakeConfirmation(*this, BackgroundClipId::DiscardScoreTitle);
    return ASmallWnd::Build();
}

void ADiscardScoreWnd::Open(OEngine** slot)
{
    // Any earlier line is removed first; a line is always made, even when game_text is empty, and
    // it is placed where the other questions put theirs.
    RemoveClip(*this, game_line);
    game_line = NewGameLine(game_text, width, kQuestionGameLineY);
    AddClip(game_line);
    ASmallWnd::Open(slot);
}

OEngine* ADiscardScoreWnd::Close(int result)
{
    // The base class closes first and its returned screen is passed on; the game line is removed
    // afterwards.
    OEngine* previous_screen = ASmallWnd::Close(result);
    RemoveClip(*this, game_line);
    game_line = nullptr;
    return previous_screen;
}

void ADiscardScoreWnd::OnOk()
{
    Close(0);
}

void ADiscardScoreWnd::OnCancel()
{
    Close(1);
}
