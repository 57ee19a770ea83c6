// Falling-piece moves from the keys.
#include "control/RTetrisController.h"

#include "control/ControlledGame.h"
#include "pieces/RFigure.h"
#include "sound/SoundIds.h"

void RTetrisController::KeyDown(unsigned key)
{
    actions = KeyAction(key);
    ApplyActions();
}

void RTetrisController::KeyUp(unsigned key)
{
    actions &= ~KeyAction(key);
}

void RTetrisController::ApplyActions()
{
    // Outside the falling and dropping states the keys do nothing, though their bits stay set in
    // actions.
    if (!game->FigureFalling() && !game->FigureDropping())
        return;
    RFigure* piece = game->CurrentFigure();
    if (!piece)
        return;
    if (actions & Drop) {
        // Clearing every bit means no held key acts on the piece again after the drop starts,
        // until it is pressed anew.
        actions = 0;
        game->StartDrop();
        game->PlaySound(GameSound::Swoosh);
        return;
    }
    if ((actions & Left) && piece->CanMoveLeft()) {
        piece->MoveLeft();
        piece->Layout();
    }
    if ((actions & Right) && piece->CanMoveRight()) {
        piece->MoveRight();
        piece->Layout();
    }
    if ((actions & Down) && piece->CanMoveDown()) {
        piece->MoveDown();
        piece->Layout();
        // The next fall step comes a full period after the player's.
        game->RestartFall();
    }
    // The turns report whether they succeeded, and Layout runs only when the piece actually
    // turned.
    if ((actions & Turn) && piece->RotateLeft())
        piece->Layout();
    if ((actions & TurnRight) && piece->RotateRight())
        piece->Layout();
}
