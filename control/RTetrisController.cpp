// Falling-piece moves from the keys.
#include "control/RTetrisController.h"

#include "game/RTetrisEngine.h"
#include "rules/Catalogue.h"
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
    if (engine->glass_state != GlassState::Falling && engine->glass_state != GlassState::Dropping)
        return;
    RFigure* piece = engine->current_figure.get();
    if (!piece)
        return;
    if (actions & Drop) {
        actions = 0;
        engine->glass_state = GlassState::Dropping;
        engine->glass_timer = 0;
        engine->PlaySound(SoundNumber(GameSound::Swoosh));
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
        engine->glass_timer = figure_fall_time;
    }
    if ((actions & Turn) && piece->RotateLeft())
        piece->Layout();
}
