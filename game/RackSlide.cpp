// The game screen's rack: a chosen game's button slides from its rack place into the slot, after the
// current one has slid back.
#include "game/AGameWnd.h"

#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/GameRack.h"

static_assert(kRackPlaceCount == kGameCount, "the rack has one place per game");

// The number is wrapped first, so any game number indexes the rack table.
int AGameWnd::RackY(int game_number)
{
    return kRackY[static_cast<size_t>(WrapGameNumber(game_number))];
}

void AGameWnd::PlaySlideSound()
{
    interface_sound.Play(SoundNumber(InterfaceSound::PanelsSlide), true);
}

// Stops any slide and sets the button at once where SlideIn's last waypoint ends, slot_bottom - 2
// * height + 5; with no slot clip the slot bottom counts as 10.
void AGameWnd::PutInSlot(OClipButton* button)
{
    if (!button)
        return;
    const double slot_bottom = game_slot ? game_slot->y + game_slot->height : 10;
    button->path.clear();
    button->y = slot_bottom - 2 * button->height + 5;
    button->visible = true;
}

// Switches the slot without animation: the old game's button jumps back to its rack place.
void AGameWnd::SwapSlotButtons(int from_game, int to_game)
{
    if (OClipButton* old_button = GameButton(from_game)) {
        old_button->path.clear();
        old_button->y = RackY(from_game);
        old_button->visible = true;
    }
    PutInSlot(GameButton(to_game));
}

void AGameWnd::WaypointReached(OClip* clip, const PointSpeed&)
{
    if (clip == nullptr || clip != sliding_button)
        return;
    // Waypoint 1 leaves two waypoints, waypoint 2 one: the fast middle leg is not seen.
    if (clip->path.size() == 2)
        clip->visible = false;
    else if (clip->path.size() == 1)
        clip->visible = true;
}

void AGameWnd::PathFinished(OClip* clip, const PointSpeed&)
{
    if (clip == nullptr || clip != sliding_button)
        return;
    clip->visible = true;
    sliding_button = nullptr;
    // The old button is back in the rack: the chosen game's button now slides in, and only the end
    // of that slide finishes the switch.
    if (phase == ScreenPhase::SlidingOut) {
        SlideIn(GameButton(selected_game));
        return;
    }
    if (phase == ScreenPhase::SlidingIn)
        FinishSwitch();
}

void AGameWnd::FinishSwitch()
{
    game_kind = selected_game;
    // A restore at start asks for no restart; the flag serves one switch only.
    if (!restored_at_start)
        restart_requested = true;
    restored_at_start = false;
    // A sign started during the slide goes on by itself.
    phase = SignPhase();
}

void AGameWnd::SlideOut(OClipButton* button)
{
    if (!button)
        return;
    const double h = button->height;
    const double slot_bottom = game_slot ? game_slot->y + game_slot->height : 10;
    const double rack = RackY(game_kind);
    // Slow to one height above the slot bottom, fast (speed 100) to one height past the rack
    // place, slow the last height; with height 40 and rack place 200 the waypoints are slot_bottom
    // - 40, 240 and 200.
    button->path = {PointSpeed{button->x, slot_bottom - h, button->z, 1},
                    PointSpeed{button->x, rack + h, button->z, 100}, PointSpeed{button->x, rack, button->z, 1}};
    phase = ScreenPhase::SlidingOut;
    sliding_button = button;
    PlaySlideSound();
}

void AGameWnd::SlideIn(OClipButton* button)
{
    // With no button the switch finishes at once, so the phase never stays SlidingIn.
    if (!button) {
        FinishSwitch();
        return;
    }
    const double h = button->height;
    const double slot_bottom = game_slot ? game_slot->y + game_slot->height : 10;
    // Starts one height past where it stands, runs fast to slot_bottom - height, then slowly to
    // the y that PutInSlot sets.
    button->path = {PointSpeed{button->x, button->y + h, button->z, 1},
                    PointSpeed{button->x, slot_bottom - h, button->z, 100},
                    PointSpeed{button->x, slot_bottom - 2 * h + 5, button->z, 1}};
    phase = ScreenPhase::SlidingIn;
    sliding_button = button;
    PlaySlideSound();
}
