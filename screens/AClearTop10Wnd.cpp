// The clear-scores question: OK closes with 0 (clear them), Cancel with 1.
#include "screens/AClearTop10Wnd.h"

#include "game/AMyGame.h"
#include "screens/ConfirmButtons.h"
#include "screens/GameLine.h"
#include "screens/PanelParts.h"
#include "screens/ScoreCategory.h"
#include "ui/AClipText.h"

AClearTop10Wnd::~AClearTop10Wnd()
{
    DeleteUntaken(*this, {game_line});
}

bool AClearTop10Wnd::Build()
{
    // The confirmation parts are made only while there is no OK button yet, so a second Build does
    // not add a second title and pair of buttons.
    if (ok_button == nullptr)
        MakeConfirmation(*this, BackgroundClipId::ClearScoresTitle);
    return ASmallWnd::Build();
}

void AClearTop10Wnd::Open(OEngine** slot)
{
    // The line from an earlier opening is removed before a new one is made, so repeated openings
    // never stack lines; with no game screen the question opens with no line at all.
    RemoveClip(*this, game_line);
    game_line = nullptr;
    if (game_screen != nullptr) {
        game_line = NewGameLine(GameAndDifficulty(game_screen->game_kind, game_screen->level), width,
                                kQuestionGameLineY);
        AddClip(game_line);
    }
    ASmallWnd::Open(slot);
}

OEngine* AClearTop10Wnd::Close(int result)
{
    // The base class closes first and its returned screen is passed on; the game line goes only
    // afterwards.
    OEngine* previous_screen = ASmallWnd::Close(result);
    RemoveClip(*this, game_line);
    game_line = nullptr;
    return previous_screen;
}

void AClearTop10Wnd::OnOk()
{
    Close(0);
}

void AClearTop10Wnd::OnCancel()
{
    Close(1);
}
