// The placement engine's own state steps.
#include "game/RMosaicEngine.h"

#include "control/RThinker.h"
#include "rules/Catalogue.h"
#include "sound/SoundIds.h"

void RMosaicEngine::EnterState()
{
    // The figure is not part of the board yet, so it slides down without collision tests.
    RFigure& figure = *current_figure;
    figure.MoveDown();
    figure.Layout();
    glass_timer = step_time;
    if (figure.min_row >= kHiddenRows) {
        glass_state = GlassState::Falling;
        glass_timer = figure_fall_time;
        PlaySound(GameSound::PieceAppears);
    }
}

void RMosaicEngine::FallState() {}

void RMosaicEngine::GlideState()
{
    if (thinker->Step()) {
        glass_timer = kPlaceGlideTime;
        return;
    }
    current_figure->Imprint();
    current_figure->RemoveSprites();
    current_figure.reset();
    thinker->figure = nullptr;
    glass->Draw();
    glass_state = GlassState::NextFigure;
    PlaySound(GameSound::PieceLands);
}
