// The game screen's frame: layout, start-up, timers, input and what its buttons and panels do.
#include "game/AGameWnd.h"

#include <algorithm>

#include "control/KeyBindings.h"
#include "data/Random.h"
#include "game/OptionsChoice.h"
#include "game/SettingsFile.h"
#include "platform/KeyCodes.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/GameRack.h"
#include "ui/HeldKeys.h"
#include "ui/OWindowHost.h"
#include "ui/ScreenSlots.h"

namespace {

// The screen's own timers count at most this much of a tick.
constexpr int kTimerStepLimit = 10;
constexpr int kLogoHold = 700; // ms the logo stays off its first frame
constexpr int kLogoPanelFrame = 2;

constexpr int kDragStrip = 10; // a press at y <= this drags the window

// M switches the sound off and on.
constexpr int kMuteLetter = 'M';

} // namespace

AGameWnd::AGameWnd(OWindowHost* owner, int x, int y, int width, int height)
    : OEngine(owner, x, y, width, height), settings_file(DefaultSettingsFile())
{}

// Released in the body, before the other members and the OEngine base are destroyed.
AGameWnd::~AGameWnd()
{
    score_display.reset();
}

// Null for numbers outside 0..kGameCount-1, and for any slot CreateLayout has not filled, as when
// a missing sb file stopped its loop early.
OClipButton* AGameWnd::GameButton(int game_number) const
{
    if (game_number < 0 || game_number >= kGameCount)
        return nullptr;
    return game_buttons[static_cast<size_t>(game_number)];
}

// The clip goes into the screen's list and leaves the unique_ptr, so the screen owns it; an empty
// clip is freed here and null returned.
OClip* AGameWnd::AddBackground(BackgroundClipId id, double px, double py, double pz)
{
    auto clip = std::make_unique<OClip>(BackgroundClip(id));
    if (clip->IsEmpty())
        return nullptr;
    clip->x = px;
    clip->y = py;
    clip->z = pz;
    AddClip(clip.get());
    return clip.release();
}

// Same as AddBackground, but added as a control so that it takes clicks.
OClipButton* AGameWnd::AddButton(ButtonClipId id, double px, double py, double pz)
{
    auto button = std::make_unique<OClipButton>(ButtonClip(id));
    if (button->IsEmpty())
        return nullptr;
    button->x = px;
    button->y = py;
    button->z = pz;
    AddControl(button.get());
    return button.release();
}

// The options reset here are overwritten by LoadSettings; a start failure leaves them at these
// defaults and skips the sorting and the settings read.
void AGameWnd::Build()
{
    SeedRandom(ProcessClock());
    sound_on = true;
    autosave = true;
    player_name.clear();
    landing_shadow = true;
    dragging = false;
    demo = false;
    CreateLayout();
    if (start_failure != StartFailure::None)
        return;
    // Clips were added in layout order; this puts them in depth order once all of them exist.
    SortClipsByDepth();
    interface_sound.enabled = sound_on;
    LoadSettings();
}

// Any backdrop or button may be null when its library entry is empty; each later placement then
// falls back to a fixed coordinate, so only a missing game-button or digit file stops the layout.
void AGameWnd::CreateLayout()
{
    constexpr int kBackdropKey = 0xFFFF00;
    constexpr int kOrnamentKey = 0x004129;
    OClip* left = AddBackground(BackgroundClipId::LeftBackdrop, 0, 0, 5);
    OClip* middle = AddBackground(BackgroundClipId::MiddleBackdrop, 240, 0, 5);
    OClip* right = AddBackground(BackgroundClipId::RightBackdrop, 560, 0, 5);
    for (OClip* backdrop : {left, middle, right})
        if (backdrop)
            backdrop->SetColourKeyAll(kBackdropKey);
    if (OClip* ornament = AddBackground(BackgroundClipId::Ornament, 683, 489, -8))
        ornament->SetColourKeyAll(kOrnamentKey);

    // Built as an ADoor so the sign can stop itself at a target; its frame is the current level.
    auto sign = std::make_unique<ADoor>(BackgroundClip(BackgroundClipId::DifficultyDoor));
    if (!sign->IsEmpty()) {
        sign->x = 688;
        sign->y = SignTopY();
        sign->z = -5;
        sign->SetFrame(level);
        difficulty_sign = sign.get();
        AddClip(sign.release());
    }

    // Centred over the middle backdrop, which starts at x 240: with the fallback width 320 and a
    // logo 200 wide, x = 240 + 60 = 300.
    if ((logo = AddBackground(BackgroundClipId::Crest, 0, 7, -5))) {
        const int middle_width = middle ? middle->width : 320;
        logo->x = 240 + (middle_width - logo->width) / 2;
    }
    game_slot = AddBackground(BackgroundClipId::GameSlot, 17, 10, -200);
    // In front of the right backdrop, where its picture was drawn to match (653, 203).
    count_caption = AddBackground(BackgroundClipId::CountCaption, 653, 203, 4);
    ShowCountCaption();

    about_button = AddButton(ButtonClipId::About, 623, 238, -1);
    restart_button = AddButton(ButtonClipId::NewGame, 621, 274, -5);
    demo_button = AddButton(ButtonClipId::Demo, 621, 306, -9);
    options_button = AddButton(ButtonClipId::Options, 621, 338, -6);
    top_ten_button = AddButton(ButtonClipId::TopTen, 621, 372, -7);
    exit_button = AddButton(ButtonClipId::Exit, 750, 5, -5);
    const double exit_x = exit_button ? exit_button->x : 750;
    // Minimise and help are laid out right to left with 20 px gaps: with exit at 750 and a
    // minimise 16 wide, minimise sits at 714.
    if ((minimise_button = AddButton(ButtonClipId::Minimise, 0, 5, -5)))
        minimise_button->x = exit_x - 20 - minimise_button->width;
    const double minimise_x = minimise_button ? minimise_button->x : exit_x;
    if ((help_button = AddButton(ButtonClipId::Help, 0, 5, -5)))
        help_button->x = minimise_x - 20 - help_button->width;

    // Each game button comes from its own numbered file; a shelf clip goes under it, half a depth
    // step from it (-(10.5 + i) against -(10 + i)).
    for (int i = 0; i < kGameCount; ++i) {
        const std::string path = DataPath("clp/sb" + std::to_string(i) + ".clp");
        auto button = std::make_unique<OClipButton>();
        if (!button->LoadFromFile(path)) {
            ReportMissingFile(path);
            // Buttons loaded before the missing file stay in game_buttons and on the screen; the
            // score display is not created.
            return;
        }
        button->x = kRackX;
        button->y = RackY(i);
        button->z = -(10 + i);
        button->SetFrame(0);
        const double shelf_y = button->y + button->height;
        game_buttons[static_cast<size_t>(i)] = button.get();
        AddControl(button.release());
        AddBackground(BackgroundClipId::Shelf, 0, shelf_y, -(10.5 + i));
    }

    const std::string digits = DataPath("clp/num.clp");
    score_display = std::make_unique<AClipNum>(this, digits, 0, 5, 650, 156, 2, 0);
    // Its failed flag reports a missing digit file.
    if (score_display->failed) {
        ReportMissingFile(digits);
        return;
    }
    shown_score = 0;
}

// Both callers stop building right after, and Build then skips the rest because start_failure is
// set.
void AGameWnd::ReportMissingFile(const std::string& path)
{
    ReportError("Error: file %s not found!", path.c_str());
    start_failure = StartFailure::MissingFile;
}

// The display is set with its second argument false, as in the game-over branch of Tick, not true
// as when Tick follows a changed score.
void AGameWnd::NewGame()
{
    score = 0;
    if (score_display)
        score_display->SetNumber(0, false);
    shown_score = 0;
    restart_requested = false;
}

void AGameWnd::ShowHelp()
{
    ShowPanel(static_cast<int>(PanelKind::Help));
}

void AGameWnd::ShowOptions()
{
    ShowPanel(static_cast<int>(PanelKind::Options));
}

// which is cast to PanelKind; a value outside its five entries matches no case and opens nothing,
// as does a panel pointer that is still null.
void AGameWnd::ShowPanel(int which)
{
    OEngine* panel = nullptr;
    switch (static_cast<PanelKind>(which)) {
    case PanelKind::Help: panel = help_panel; break;
    case PanelKind::GameOver: panel = game_over_panel; break;
    case PanelKind::Options: panel = options_panel; break;
    case PanelKind::TopTen: panel = top_ten_panel; break;
    case PanelKind::About: panel = about_panel; break;
    }
    if (panel)
        panel->Open(&active_screen);
}

void AGameWnd::OptionsChanged() {}

void AGameWnd::LoadResources() {}

bool AGameWnd::IsGameOver()
{
    return false;
}

// The logo and label timers advance by elapsed clamped to 0..10, so a long stall counts as 10 ms;
// OEngine::Tick still gets the full elapsed, and every early return below calls it except the
// game-over one.
void AGameWnd::Tick(int elapsed)
{
    const int step = std::clamp(elapsed, 0, kTimerStepLimit);
    ShowCountCaption();
    ShowMuteSign();
    // Example: after a panel closes the logo shows frame 2; 71 ticks of 10 ms push logo_timer past
    // 700, and it returns to frame 0 with a sound.
    if (logo && logo->frame != 0) {
        logo_timer += step;
        if (logo_timer > kLogoHold) {
            logo->SetFrame(0);
            logo_timer = 0;
            interface_sound.Play(SoundNumber(InterfaceSound::OrnamentRests), false);
        }
    }
    // A restart waits until no slide or sign animation runs.
    if (restart_requested && !Busy()) {
        NewGame();
        restart_requested = false;
        OEngine::Tick(elapsed);
        return;
    }
    // Losing focus pauses a game unless a demo runs; while already paused this branch is skipped
    // and ticking goes on below.
    if (!WindowHasFocus() && !paused && !demo) {
        Pause();
        OEngine::Tick(elapsed);
        return;
    }
    // While a drag lasts, labels, score and sign do not advance.
    if (FollowDrag()) {
        OEngine::Tick(elapsed);
        return;
    }
    BlinkLabels(step);
    // The display rolls only when the score has changed since the last tick.
    if (score != shown_score) {
        if (score_display)
            score_display->SetNumber(score, true);
        shown_score = score;
    }
    StepSign();
    // The display is set to the final score, the game-over panel opens and the base tick is
    // skipped this time.
    if (IsGameOver()) {
        if (score_display) {
            score_display->SetNumber(score, false);
            score_display->SetAnimated(false);
        }
        shown_score = score;
        RedrawAll();
        ShowPanel(static_cast<int>(PanelKind::GameOver));
        return;
    }
    OEngine::Tick(elapsed);
}

OClipControl* AGameWnd::MouseMove(int px, int py)
{
    return OEngine::MouseMove(px, py);
}

OClipControl* AGameWnd::MouseDown(int px, int py)
{
    // A press in the top strip only starts a drag: it reaches no control and ends neither a demo
    // nor a pause.
    if (py <= kDragStrip) {
        drag_x = px;
        drag_y = py;
        dragging = true;
        return nullptr;
    }
    if (demo)
        StopDemo();
    OClipControl* control = OEngine::MouseDown(px, py);
    // The click reaches the controls before Resume, while the screen is still paused.
    if (paused)
        Resume();
    return control;
}

OClipControl* AGameWnd::MouseUp(int px, int py)
{
    // Every release ends a drag, wherever it lands.
    dragging = false;
    return OEngine::MouseUp(px, py);
}

int AGameWnd::KeyDown(int key, int modifiers)
{
    // A held P, Pause or M repeats: only its first press switches, or holding it would flicker the
    // pause or the sound. Press numbers are unique over all keys, so one number serves them all.
    const bool pause_switch = key == key_code::kPause || key == key_bindings.KeyOf(PlayerAction::Pause);
    if (pause_switch || key == kMuteLetter) {
        const int press = CurrentPress(key);
        // A press number of 0 is never taken for a repeat.
        if (press != 0 && press == switch_press)
            return 0;
        switch_press = press;
    }
    if (demo)
        StopDemo();
    // Muting is not a move: a paused game stays paused.
    if (key == kMuteLetter) {
        SwitchSound();
        return 0;
    }
    // Any key ends a pause. Escape pauses again at once (it always pauses); the pause key (P unless
    // the player chose another) and the Pause key switch: the press that ends a pause does not start another.
    const bool was_paused = paused;
    if (paused)
        Resume();
    if (key == key_code::kF1)
        ShowPanel(static_cast<int>(PanelKind::Help));
    // Example: unpaused, the pause key pressed: nothing resumes, was_paused is false, so Pause
    // runs.
    if (key == key_code::kEscape || (pause_switch && !was_paused))
        Pause();
    // The key also reaches the base, after any pause change.
    return OEngine::KeyDown(key, modifiers);
}

void AGameWnd::ButtonClicked(OClipControl* button)
{
    // Nothing reacts once the game is over; each other click plays the click sound before
    // dispatch.
    if (IsGameOver() || button == nullptr)
        return;
    interface_sound.Play(SoundNumber(InterfaceSound::Click), false);
    if (button == options_button) {
        ShowPanel(static_cast<int>(PanelKind::Options));
    } else if (button == demo_button) {
        StartDemo();
    } else if (button == top_ten_button) {
        ShowPanel(static_cast<int>(PanelKind::TopTen));
    } else if (button == help_button) {
        ShowPanel(static_cast<int>(PanelKind::Help));
    } else if (button == minimise_button) {
        if (owner)
            owner->MinimizeOrRestore(false);
    } else if (button == about_button) {
        ShowPanel(static_cast<int>(PanelKind::About));
    } else if (button == exit_button) {
        // Always asked: the question also tells whether the game in progress is kept.
        if (exit_dialog)
            exit_dialog->Open(&active_screen);
        else if (owner)
            owner->Close();
    } else if (button == restart_button) {
        // A restart confirmed later must not switch to a game chosen and then declined earlier.
        if (!Sliding())
            selected_game = game_kind;
        if (score < 1)
            restart_requested = true;
        else if (restart_dialog)
            restart_dialog->Open(&active_screen);
    } else {
        // Any other control must be a game button, whose index in game_buttons is its game number.
        const auto found = std::find(game_buttons.begin(), game_buttons.end(), button);
        if (found == game_buttons.end())
            return;
        const int chosen = static_cast<int>(found - game_buttons.begin());
        // Clicking the current game, or clicking during an animation, does nothing.
        if (chosen == game_kind || Busy())
            return;
        // Above 99 points the switch is asked first; otherwise the current button starts sliding
        // out at once. Either way selected_game holds the choice until the switch ends or is
        // declined.
        if (score > 99) {
            if (restart_dialog)
                restart_dialog->Open(&active_screen);
        } else {
            SlideOut(GameButton(game_kind));
        }
        selected_game = chosen;
    }
}

// For the restart dialog and the options panel, a result of 0 confirms.
void AGameWnd::ChildClosed(OEngine* child, int result)
{
    if (logo) {
        logo->visible = true;
        if (child && (child == options_panel || child == top_ten_panel || child == game_over_panel ||
                      child == help_panel || child == about_panel))
            logo->SetFrame(kLogoPanelFrame);
    }
    if (child && child == restart_dialog) {
        // On confirm, a switch not mid-slide is done at once by swapping the buttons; during a
        // slide selected_game stays pending.
        if (result == 0) {
            restart_requested = true;
            if (game_kind != selected_game && !Sliding()) {
                SwapSlotButtons(game_kind, selected_game);
                game_kind = selected_game;
            }
        } else if (!Sliding()) {
            // A declined restart drops the pending choice, unless a slide is already carrying it
            // out.
            selected_game = game_kind;
        }
    }
    if (child && child == options_panel && result == 0) {
        if (const auto* choice = dynamic_cast<const OptionsChoice*>(child)) {
            // Panel values are clamped: a level of 5 with difficulties 0..2 becomes 2; a changed
            // level starts the sign lowering before level is updated.
            const int chosen_level = std::clamp(choice->ChosenLevel(), 0, kDifficultyCount - 1);
            if (chosen_level != level) {
                LowerSign();
                level = chosen_level;
            }
            sound_on = choice->ChosenSound();
            autosave = choice->ChosenAutosave();
            landing_shadow = choice->ChosenLandingShadow();
            game_speed = std::clamp(choice->ChosenSpeed(), kMinGameSpeed, kMaxGameSpeed);
            interface_sound.enabled = sound_on;
            ShowMuteSign();
            OptionsChanged();
        }
    }
    RedrawAll();
}

void AGameWnd::SwitchSound()
{
    // The M key's path; the mute sign follows the new state at once.
    sound_on = !sound_on;
    interface_sound.enabled = sound_on;
    ShowMuteSign();
}

void AGameWnd::Open(OEngine** slot)
{
    // After the base opens, the display rolls to the current score and the whole screen is
    // redrawn.
    OEngine::Open(slot);
    if (score_display)
        score_display->SetNumber(score, true);
    shown_score = score;
    RedrawAll();
}
