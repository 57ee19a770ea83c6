// The game screen's difficulty sign: it goes down, changes to the new difficulty and comes back up.
#include "game/AGameWnd.h"

namespace {

constexpr int kSignTopY = 466;
constexpr int kSignLowY = 467; // plus the sign's height

} // namespace

int AGameWnd::SignTopY()
{
    return kSignTopY;
}

void AGameWnd::LowerSign()
{
    if (!Sliding())
        phase = ScreenPhase::SignLowering;
    if (difficulty_sign) {
        difficulty_sign->velocity_y = 1;
        difficulty_sign->target_y = kSignLowY + difficulty_sign->height;
    }
    PlaySlideSound();
}

void AGameWnd::RaiseSign()
{
    if (!Sliding())
        phase = ScreenPhase::SignRising;
    if (difficulty_sign) {
        difficulty_sign->velocity_y = -1;
        difficulty_sign->target_y = kSignTopY;
    }
    PlaySlideSound();
}

ScreenPhase AGameWnd::SignPhase() const
{
    if (!difficulty_sign)
        return ScreenPhase::Playing;
    if (difficulty_sign->velocity_y <= -0.1)
        return ScreenPhase::SignRising;
    if (difficulty_sign->IsMoving() || difficulty_sign->y > kSignTopY)
        return ScreenPhase::SignLowering;
    return ScreenPhase::Playing;
}

void AGameWnd::StepSign()
{
    if (!difficulty_sign) {
        // Nothing to move: the sign's animation ends at once.
        if (phase == ScreenPhase::SignLowering || phase == ScreenPhase::SignRising)
            phase = ScreenPhase::Playing;
        return;
    }
    if (difficulty_sign->IsMoving())
        return;
    if (difficulty_sign->y > kSignTopY) {
        RaiseSign();
        difficulty_sign->SetFrame(level);
    } else if (phase == ScreenPhase::SignRising) {
        phase = ScreenPhase::Playing;
        if (restart_requested)
            NewGame();
    }
}
