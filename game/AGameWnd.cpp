// The game screen's frame: layout, options, selection, pause, demo and dragging.
#include "game/AGameWnd.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/FileKeys.h"
#include "data/Random.h"
#include "data/SealedFile.h"
#include "game/OptionsChoice.h"
#include "game/SettingsFile.h"
#include "sound/OSound.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/OWindowHost.h"
#include "ui/ScreenSlots.h"

bool restart_requested = false;

namespace {

constexpr std::array<int, game_count> rack_y = {56,  84,  113, 143, 171, 201, 231, 258, 288,
                                                317, 346, 375, 403, 432, 461, 490, 519, 548};

// Keys of the screen.
constexpr int kPauseKey = 19;
constexpr int kEscapeKey = 27;
constexpr int kHelpKey = 112; // F1

// Interface sounds.
constexpr int kClickSound = 0;
constexpr int kSlideSound = 3;
constexpr int kLogoSound = 6;

// The screen's own timers count at most this much of a tick.
constexpr int kTimerStepLimit = 10;
constexpr int kLogoHold = 700;  // ms the logo stays off its first frame
constexpr int kBlinkTime = 600; // ms between label blinks
constexpr int kLogoPanelFrame = 2;

constexpr int kDragStrip = 10; // a press at y <= this drags the window
constexpr int kSignTopY = 466;
constexpr int kSignLowY = 467; // plus the sign's height

// Labels sit centred over the middle of the screen.
constexpr int kLabelLeft = 250;
constexpr int kLabelWidth = 288;
constexpr double kLabelDepth = -10;

// The maker's home page, opened by the home-page button.
constexpr const char* kHomePage = "https://example.org/quorvane";

// Settings keys.
constexpr const char* kAutosaveKey = "Game.Options.Autosave";
constexpr const char* kSoundKey = "Game.Options.Sound";
constexpr const char* kPausedKey = "Game.Options.Paused";
constexpr const char* kLevelKey = "Game.Options.Level";
constexpr const char* kSpeedKey = "Game.Options.GameSpeed";
constexpr const char* kScoreKey = "Game.Options.Score";
constexpr const char* kGameKindKey = "Game.Options.GameKind";
constexpr const char* kPlayerNameKey = "Game.Options.PlayerName";
constexpr const char* kScoresKey = "Game.Scores.Table";

[[noreturn]] void MissingFile(const std::string& path)
{
    ReportError("Error: file %s not found!", path.c_str());
    std::exit(255);
}

} // namespace

bool settings_missing = false;

AGameWnd::AGameWnd(OWindowHost* owner, int x, int y, int width, int height)
    : OEngine(owner, x, y, width, height), settings_file(DefaultSettingsFile())
{
}

AGameWnd::~AGameWnd()
{
    score_display.reset();
}

int AGameWnd::RackY(int game_number)
{
    return rack_y[static_cast<size_t>(WrapGameNumber(game_number))];
}

OClipButton* AGameWnd::GameButton(int game_number) const
{
    if (game_number < 0 || game_number >= game_count)
        return nullptr;
    return game_buttons[static_cast<size_t>(game_number)];
}

OClip* AGameWnd::AddBackground(int index, double px, double py, double pz)
{
    auto clip = std::make_unique<OClip>(BackgroundClip(index));
    if (clip->IsEmpty())
        return nullptr;
    clip->x = px;
    clip->y = py;
    clip->z = pz;
    AddClip(clip.get());
    return clip.release();
}

OClipButton* AGameWnd::AddButton(int index, double px, double py, double pz)
{
    auto button = std::make_unique<OClipButton>(ButtonClip(index));
    if (button->IsEmpty())
        return nullptr;
    button->x = px;
    button->y = py;
    button->z = pz;
    AddControl(button.get());
    return button.release();
}

void AGameWnd::Build()
{
    SeedRandom(ProcessClock());
    sound_on = true;
    autosave = true;
    player_name.clear();
    dragging = false;
    demo = false;
    CreateLayout();
    SortClipsByDepth();
    interface_sound.enabled = sound_on;
    LoadSettings();
    busy = false;
}

void AGameWnd::CreateLayout()
{
    constexpr int kBackdropKey = 0xFFFF00;
    constexpr int kOrnamentKey = 0x004129;
    OClip* left = AddBackground(0, 0, 0, 5);
    OClip* middle = AddBackground(1, 240, 0, 5);
    OClip* right = AddBackground(2, 560, 0, 5);
    for (OClip* backdrop : {left, middle, right})
        if (backdrop)
            backdrop->SetColourKeyAll(kBackdropKey);
    if (OClip* ornament = AddBackground(6, 683, 489, -8))
        ornament->SetColourKeyAll(kOrnamentKey);

    auto sign = std::make_unique<ADoor>(BackgroundClip(15));
    if (!sign->IsEmpty()) {
        sign->x = 688;
        sign->y = kSignTopY;
        sign->z = -5;
        sign->SetFrame(level);
        difficulty_sign = sign.get();
        AddClip(sign.release());
    }

    if ((logo = AddBackground(35, 0, 7, -5))) {
        const int middle_width = middle ? middle->width : 320;
        logo->x = 240 + (middle_width - logo->width) / 2;
    }
    game_slot = AddBackground(34, 17, 10, -200);

    home_button = AddButton(4, 623, 238, -1);
    restart_button = AddButton(0, 621, 274, -5);
    demo_button = AddButton(17, 621, 306, -9);
    options_button = AddButton(1, 621, 338, -6);
    top_ten_button = AddButton(2, 621, 372, -7);
    exit_button = AddButton(10, 750, 5, -5);
    const double exit_x = exit_button ? exit_button->x : 750;
    if ((minimise_button = AddButton(8, 0, 5, -5)))
        minimise_button->x = exit_x - 20 - minimise_button->width;
    const double minimise_x = minimise_button ? minimise_button->x : exit_x;
    if ((help_button = AddButton(9, 0, 5, -5)))
        help_button->x = minimise_x - 20 - help_button->width;

    for (int i = 0; i < game_count; ++i) {
        const std::string path = DataPath("clp/sb" + std::to_string(i) + ".clp");
        auto button = std::make_unique<OClipButton>();
        if (!button->LoadFromFile(path))
            MissingFile(path);
        button->x = 36;
        button->y = rack_y[static_cast<size_t>(i)];
        button->z = -(10 + i);
        button->SetFrame(0);
        const double shelf_y = button->y + button->height;
        game_buttons[static_cast<size_t>(i)] = button.get();
        AddControl(button.release());
        AddBackground(5, 0, shelf_y, -(10.5 + i));
    }

    const std::string digits = DataPath("clp/num.clp");
    score_display = std::make_unique<AClipNum>(this, digits, 0, 5, 650, 156, 2, 0);
    if (score_display->failed)
        MissingFile(digits);
    shown_score = 0;
}

void AGameWnd::NewGame()
{
    score = 0;
    if (score_display)
        score_display->SetNumber(0, false);
    shown_score = 0;
    restart_requested = false;
    busy = false;
}

void AGameWnd::ShowHelp()
{
    ShowPanel(static_cast<int>(PanelKind::Help));
}

void AGameWnd::ShowOptions()
{
    ShowPanel(static_cast<int>(PanelKind::Options));
}

void AGameWnd::ShowPanel(int which)
{
    OEngine* panel = nullptr;
    switch (static_cast<PanelKind>(which)) {
    case PanelKind::Help:
        panel = help_panel;
        break;
    case PanelKind::GameOver:
        panel = game_over_panel;
        break;
    case PanelKind::Options:
        panel = options_panel;
        break;
    case PanelKind::TopTen:
        panel = top_ten_panel;
        break;
    }
    if (panel)
        panel->Open(&active_screen);
}

void AGameWnd::KeepOptionsInRange()
{
    game_kind = WrapGameNumber(game_kind);
    level = std::clamp(level, 0, difficulty_count - 1);
    game_speed = std::clamp(game_speed, 0, 5);
}

void AGameWnd::LoadSettings()
{
    // Saves killed before their rename leave temporary files; nothing else ever removes them.
    RemoveStaleTemporaries(settings_file);
    settings.Clear();
    std::string text;
    SealRefusal refusal = SealRefusal::None;
    const bool read = ReadSealedFile(settings_file, text, settings_file_key, &refusal);
    const int read_error = errno;
    settings_unreadable = refusal == SealRefusal::Unreadable;
    // A file that is there but cannot be taken as it is: kept aside, since the next save replaces it.
    const char* damage = nullptr;
    if (read) {
        settings.Parse(text);
        if (settings.failed) {
            // Keys read before the fault would be written back with the defaults; drop them.
            settings.Clear();
            damage = "damaged text, or blocks nested too deeply";
        }
    } else if (refusal != SealRefusal::Missing && !settings_unreadable) {
        damage = SealRefusalText(refusal);
    }
    settings_missing = !read || damage;
    if (settings_unreadable)
        ReportError("The settings file %s cannot be read (%s). It is left as it is, and the options and "
                    "scores of this game are not saved.",
                    settings_file.c_str(), std::strerror(read_error));
    if (damage && KeepDamagedSettings(settings_file))
        std::fprintf(stderr, "Quorvane: the settings file %s could not be read (%s); it was kept as %s.damaged\n",
                     settings_file.c_str(), damage, settings_file.c_str());
    if (!settings_missing) {
        autosave = settings.GetInt(kAutosaveKey, 0) != 0;
        sound_on = settings.GetInt(kSoundKey, 0) != 0;
        paused = settings.GetInt(kPausedKey, 0) != 0;
        level = settings.GetInt(kLevelKey, 0);
        game_speed = settings.GetInt(kSpeedKey, default_game_speed);
        score = settings.GetInt(kScoreKey, 0);
        game_kind = settings.GetInt(kGameKindKey, 0);
        player_name = settings.GetString(kPlayerNameKey, "");
        const std::string table = settings.GetString(kScoresKey, "");
        scores.Clear();
        scores.Load(table);
    }
    if (settings_missing || settings.failed) {
        sound_on = true;
        autosave = false;
        level = 0;
        game_speed = default_game_speed;
        score = 0;
        game_kind = 0;
        paused = false;
        demo = false;
        snapshot_valid = false;
        snapshot = OptionsSnapshot{};
        player_name.clear();
        scores.Clear();
    }
    KeepOptionsInRange();
    if (!autosave)
        NewGame();
    if (score_display)
        score_display->SetNumber(score, false);
    shown_score = score;
    selected_game = game_kind;
    SlideIn(GameButton(game_kind));
    if (difficulty_sign)
        difficulty_sign->SetFrame(level);
    interface_sound.enabled = sound_on;
    if (paused)
        Pause();
}

bool AGameWnd::SaveSettings()
{
    if (settings_unreadable)
        return false;
    settings.SetInt(kAutosaveKey, autosave ? 1 : 0);
    settings.SetInt(kSoundKey, sound_on ? 1 : 0);
    settings.SetInt(kPausedKey, paused ? 1 : 0);
    settings.SetInt(kLevelKey, level);
    settings.SetInt(kSpeedKey, game_speed);
    settings.SetInt(kScoreKey, score);
    settings.SetInt(kGameKindKey, game_kind);
    settings.SetString(kPlayerNameKey, player_name);
    std::string table;
    scores.Save(table);
    settings.SetString(kScoresKey, table);
    const std::string text = settings.ToText();
    // A file the next start would refuse loses everything in it: keep the one on disk instead.
    if (!settings.WithinLimits() || SealedSize(text.size()) > max_sealed_file_size) {
        if (!save_failure_reported)
            std::fprintf(stderr, "Quorvane: the settings have grown too large or too deeply nested to be read "
                                 "back; %s is kept as it was and this game's options and scores are not saved\n",
                         settings_file.c_str());
        save_failure_reported = true;
        return false;
    }
    const bool written = MakeSettingsFolder(settings_file) && WriteSealedFile(settings_file, text, settings_file_key);
    if (!written && !save_failure_reported) {
        std::fprintf(stderr, "Quorvane: cannot write the settings file %s; options and scores are not saved\n",
                     settings_file.c_str());
        save_failure_reported = true;
    }
    return written;
}

void AGameWnd::TakeSnapshot()
{
    snapshot = OptionsSnapshot{sound_on, autosave, paused, level, game_speed, score, game_kind};
    snapshot_valid = true;
}

void AGameWnd::RestoreSnapshot()
{
    sound_on = snapshot.sound_on;
    autosave = snapshot.autosave;
    paused = snapshot.paused;
    level = snapshot.level;
    game_speed = snapshot.game_speed;
    score = snapshot.score;
    game_kind = snapshot.game_kind;
    if (score_display)
        score_display->SetNumber(score, false);
    shown_score = score;
    RedrawAll();
}

void AGameWnd::ShowLabels(std::array<OClip*, 2>& labels, int upper_index, int upper_y, int lower_index,
                          int lower_y)
{
    HideLabels(labels);
    const int indexes[2] = {upper_index, lower_index};
    const int ys[2] = {upper_y, lower_y};
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = AddBackground(indexes[i], 0, ys[i], kLabelDepth);
        if (labels[i])
            labels[i]->x = kLabelLeft + (kLabelWidth - labels[i]->width) / 2;
    }
    SortClipsByDepth();
}

void AGameWnd::HideLabels(std::array<OClip*, 2>& labels)
{
    for (OClip*& label : labels) {
        if (label)
            DeleteClip(label);
        label = nullptr;
    }
}

void AGameWnd::StartDemo()
{
    demo = true;
    busy = false;
    ShowLabels(demo_labels, 31, 45, 33, 80);
    TakeSnapshot();
}

void AGameWnd::StopDemo()
{
    demo = false;
    if (snapshot_valid)
        RestoreSnapshot();
    HideLabels(demo_labels);
    RedrawAll();
}

void AGameWnd::OptionsChanged() {}

void AGameWnd::Pause()
{
    paused = true;
    ShowLabels(pause_labels, 32, 250, 33, 300);
}

void AGameWnd::Resume()
{
    paused = false;
    HideLabels(pause_labels);
}

void AGameWnd::LoadResources() {}

bool AGameWnd::IsGameOver()
{
    return false;
}

void AGameWnd::Tick(int elapsed)
{
    const int step = std::clamp(elapsed, 0, kTimerStepLimit);
    if (logo && logo->frame != 0) {
        logo_timer += step;
        if (logo_timer > kLogoHold) {
            logo->SetFrame(0);
            logo_timer = 0;
            interface_sound.Play(kLogoSound, false);
        }
    }
    if (restart_requested && !busy) {
        NewGame();
        restart_requested = false;
        OEngine::Tick(elapsed);
        return;
    }
    if (!WindowHasFocus() && !paused && !demo) {
        Pause();
        OEngine::Tick(elapsed);
        return;
    }
    if (dragging) {
        if (owner) {
            int cursor_x = 0;
            int cursor_y = 0;
            int window_x = 0;
            int window_y = 0;
            owner->GetCursorPos(cursor_x, cursor_y);
            owner->GetWindowPos(window_x, window_y);
            if (cursor_x != drag_x || cursor_y != drag_y)
                owner->MoveTo(window_x + cursor_x - drag_x, window_y + cursor_y - drag_y, 0, 0);
        }
        OEngine::Tick(elapsed);
        return;
    }
    if (demo || paused) {
        blink_timer += step;
        if (blink_timer > kBlinkTime) {
            blink_timer = 0;
            std::array<OClip*, 2>& labels = demo ? demo_labels : pause_labels;
            if (labels[0])
                labels[0]->visible = !labels[0]->visible;
            if (!demo && labels[1])
                labels[1]->visible = !labels[1]->visible;
        }
    }
    if (score != shown_score) {
        if (score_display)
            score_display->SetNumber(score, true);
        shown_score = score;
    }
    busy = slide_state != SlideState::None || sign_state != SignState::None;
    if (difficulty_sign) {
        if (sign_state == SignState::Lowering && !difficulty_sign->IsMoving()) {
            sign_state = SignState::Rising;
            RaiseSign();
            difficulty_sign->SetFrame(level);
        } else if (sign_state == SignState::Rising && !difficulty_sign->IsMoving()) {
            sign_state = SignState::None;
            busy = false;
            if (restart_requested)
                NewGame();
        }
    } else if (sign_state != SignState::None) {
        sign_state = SignState::None;
    }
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
    if (py <= kDragStrip) {
        drag_x = px;
        drag_y = py;
        dragging = true;
        return nullptr;
    }
    if (demo)
        StopDemo();
    OClipControl* control = OEngine::MouseDown(px, py);
    if (paused)
        Resume();
    return control;
}

OClipControl* AGameWnd::MouseUp(int px, int py)
{
    dragging = false;
    return OEngine::MouseUp(px, py);
}

int AGameWnd::KeyDown(int key, int modifiers)
{
    if (demo)
        StopDemo();
    if (paused)
        Resume();
    if (key == kHelpKey)
        ShowPanel(static_cast<int>(PanelKind::Help));
    if (key == kPauseKey || key == kEscapeKey)
        Pause();
    return OEngine::KeyDown(key, modifiers);
}

void AGameWnd::ButtonClicked(OClipControl* button)
{
    if (IsGameOver() || button == nullptr)
        return;
    interface_sound.Play(kClickSound, false);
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
    } else if (button == home_button) {
        ShellOpen(kHomePage);
    } else if (button == exit_button) {
        if (autosave && !demo) {
            if (owner)
                owner->Close();
        } else if (exit_dialog) {
            exit_dialog->Open(&active_screen);
        }
    } else if (button == restart_button) {
        // A restart confirmed later must not switch to a game chosen and then declined earlier.
        if (slide_state == SlideState::None)
            selected_game = game_kind;
        if (score < 1)
            restart_requested = true;
        else if (restart_dialog)
            restart_dialog->Open(&active_screen);
        busy = false;
    } else {
        const auto found = std::find(game_buttons.begin(), game_buttons.end(), button);
        if (found == game_buttons.end())
            return;
        const int chosen = static_cast<int>(found - game_buttons.begin());
        if (chosen == game_kind || busy)
            return;
        if (score > 99) {
            if (restart_dialog)
                restart_dialog->Open(&active_screen);
        } else {
            SlideOut(GameButton(game_kind));
        }
        selected_game = chosen;
    }
}

void AGameWnd::PutInSlot(OClipButton* button)
{
    if (!button)
        return;
    const double slot_bottom = game_slot ? game_slot->y + game_slot->height : 10;
    button->path.clear();
    button->y = slot_bottom - 2 * button->height + 5;
    button->visible = true;
}

void AGameWnd::SwapSlotButtons(int from_game, int to_game)
{
    if (OClipButton* old_button = GameButton(from_game)) {
        old_button->path.clear();
        old_button->y = RackY(from_game);
        old_button->visible = true;
    }
    PutInSlot(GameButton(to_game));
}

void AGameWnd::ChildClosed(OEngine* child, int result)
{
    if (logo) {
        logo->visible = true;
        if (child && (child == options_panel || child == top_ten_panel || child == game_over_panel ||
                      child == help_panel))
            logo->SetFrame(kLogoPanelFrame);
    }
    if (child && child == restart_dialog) {
        if (result == 0) {
            restart_requested = true;
            if (game_kind != selected_game && slide_state == SlideState::None) {
                SwapSlotButtons(game_kind, selected_game);
                game_kind = selected_game;
            }
        } else if (slide_state == SlideState::None) {
            selected_game = game_kind;
        }
    }
    if (child && child == options_panel && result == 0) {
        if (const auto* choice = dynamic_cast<const OptionsChoice*>(child)) {
            const int chosen_level = std::clamp(choice->ChosenLevel(), 0, difficulty_count - 1);
            if (chosen_level != level) {
                LowerSign();
                level = chosen_level;
            }
            sound_on = choice->ChosenSound();
            autosave = choice->ChosenAutosave();
            game_speed = std::clamp(choice->ChosenSpeed(), 0, 5);
            interface_sound.enabled = sound_on;
            OptionsChanged();
        }
    }
    RedrawAll();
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
    if (slide_state == SlideState::Out) {
        SlideIn(GameButton(selected_game));
        return;
    }
    if (slide_state == SlideState::In)
        FinishSwitch();
}

void AGameWnd::FinishSwitch()
{
    game_kind = selected_game;
    if (!restored_at_start)
        restart_requested = true;
    restored_at_start = false;
    busy = false;
    slide_state = SlideState::None;
}

void AGameWnd::Open(OEngine** slot)
{
    OEngine::Open(slot);
    if (score_display)
        score_display->SetNumber(score, true);
    shown_score = score;
    RedrawAll();
}

void AGameWnd::SlideOut(OClipButton* button)
{
    if (!button)
        return;
    const double h = button->height;
    const double slot_bottom = game_slot ? game_slot->y + game_slot->height : 10;
    const double rack = RackY(game_kind);
    button->path = {PointSpeed{button->x, slot_bottom - h, button->z, 1},
                    PointSpeed{button->x, rack + h, button->z, 100},
                    PointSpeed{button->x, rack, button->z, 1}};
    busy = true;
    slide_state = SlideState::Out;
    sliding_button = button;
    interface_sound.Play(kSlideSound, true);
}

void AGameWnd::SlideIn(OClipButton* button)
{
    if (!button) {
        FinishSwitch();
        return;
    }
    const double h = button->height;
    const double slot_bottom = game_slot ? game_slot->y + game_slot->height : 10;
    button->path = {PointSpeed{button->x, button->y + h, button->z, 1},
                    PointSpeed{button->x, slot_bottom - h, button->z, 100},
                    PointSpeed{button->x, slot_bottom - 2 * h + 5, button->z, 1}};
    busy = true;
    slide_state = SlideState::In;
    sliding_button = button;
    interface_sound.Play(kSlideSound, true);
}

void AGameWnd::LowerSign()
{
    busy = true;
    sign_state = SignState::Lowering;
    if (difficulty_sign) {
        difficulty_sign->velocity_y = 1;
        difficulty_sign->target_y = kSignLowY + difficulty_sign->height;
    }
    interface_sound.Play(kSlideSound, true);
}

void AGameWnd::RaiseSign()
{
    busy = true;
    sign_state = SignState::Rising;
    if (difficulty_sign) {
        difficulty_sign->velocity_y = -1;
        difficulty_sign->target_y = kSignTopY;
    }
    interface_sound.Play(kSlideSound, true);
}
