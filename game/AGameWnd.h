// The game screen's frame: the player's options, the layout, the game selection with its sliding
// buttons, pause, demo mode, window dragging, the settings file and the hand-off to the game-over
// panel. AMyGame adds the running engine. Its parts live in AGameWnd.cpp (layout, timers, input and
// buttons), RackSlide.cpp, SignAnimation.cpp, GameLabels.cpp and ScreenSettings.cpp.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/OConfig.h"
#include "data/TScoresTable.h"
#include "game/ADoor.h"
#include "game/GameSettings.h"
#include "game/SettingsFile.h"
#include "rules/Catalogue.h"
#include "ui/AClipNum.h"
#include "ui/ClipIndex.h"
#include "ui/OClipButton.h"
#include "ui/OEngine.h"

// What the game screen is doing. The engine gets neither ticks nor input unless Playing. The sign
// can start moving while a button slides (the options panel closed mid-slide): the phase names the
// slide then, and the sign's progress is read from the sign itself.
enum class ScreenPhase : int {
    Playing = 0,      // no interface animation runs
    SlidingOut = 1,   // the current game's button goes back to its rack place
    SlidingIn = 2,    // the selected game's button comes into the slot
    SignLowering = 3, // the difficulty sign goes down...
    SignRising = 4,   // ...and comes back up showing the new difficulty
};

// Why the game screen could not start; the shell ends the program with a code for it.
enum class StartFailure : int {
    None = 0,
    MissingFile = 1, // a picture file of the screen or the game is missing
    BadGameData = 2, // the cell pictures or the game parameters cannot be loaded
};

// Which panel ShowPanel opens.
enum class PanelKind : int { Help = 0, GameOver = 1, Options = 2, TopTen = 3, About = 4 };

// The seven option values a demo puts aside and gives back.
struct OptionsSnapshot {
    bool sound_on = false;
    bool autosave = false;
    bool paused = false;
    int level = 0;
    int game_speed = 0;
    int score = 0;
    int game_kind = 0;
};

class AGameWnd : public OEngine {
public:
    // The screen at (x, y) of width x height pixels; options take their defaults. The settings
    // file is the default one; set settings_file before Build to use another.
    AGameWnd(OWindowHost* owner, int x, int y, int width, int height);
    ~AGameWnd() override;

    // OEngine operations.
    void Tick(int elapsed) override;
    OClipControl* MouseMove(int px, int py) override;
    OClipControl* MouseDown(int px, int py) override;
    OClipControl* MouseUp(int px, int py) override;
    int KeyDown(int key, int modifiers) override;
    void ButtonClicked(OClipControl* button) override;
    void ChildClosed(OEngine* child, int result) override;
    void WaypointReached(OClip* clip, const PointSpeed& reached) override;
    void PathFinished(OClip* clip, const PointSpeed& reached) override;
    void Open(OEngine** slot) override;

    // Virtual operations of the game screen, in slot order.
    // Seeds the generator, creates the layout, reads the settings file. Stops after a message, with
    // start_failure set, when a game-button or digit clip file is missing.
    virtual void Build();
    // Score 0; no restart pending.
    virtual void NewGame();
    virtual void ShowHelp();
    virtual void ShowOptions();
    // Puts the options and the score table into `settings` and writes the settings file; the
    // write's result. A folder that cannot be written is reported once on standard error. False,
    // writing nothing, while the file is unreadable.
    virtual bool SaveSettings();
    // Reads the settings file into `settings` and the options, applies them and starts the slide of
    // the current game's button into the slot.
    virtual void LoadSettings();
    virtual void TakeSnapshot();
    virtual void RestoreSnapshot();
    virtual void StartDemo();
    virtual void StopDemo();
    // The options panel changed sound, autosave, speed or difficulty; nothing here.
    virtual void OptionsChanged();
    // Opens a panel over this screen (which: PanelKind); nothing when that panel does not exist.
    virtual void ShowPanel(int which);
    virtual void Pause();
    virtual void Resume();
    // Loads what the game needs besides the layout; nothing here.
    virtual void LoadResources();
    // False here.
    virtual bool IsGameOver();

    // The current game's button leaves the slot for its rack place; the selected one then slides in.
    void SlideIn(OClipButton* button);
    void SlideOut(OClipButton* button);
    // The difficulty sign goes down, then comes up showing the new difficulty.
    void LowerSign();
    void RaiseSign();

    // The button of a game number, or null outside 0..17 or before Build.
    OClipButton* GameButton(int game_number) const;
    // Rack y of a game button (numbers outside 0..17 are wrapped into range).
    static int RackY(int game_number);

    // Options (saved in the settings file).
    bool sound_on = true;
    bool autosave = true;
    bool paused = false;
    int level = 0;                      // difficulty 0..2
    int game_speed = kDefaultGameSpeed; // min_game_speed..max_game_speed
    int score = 0;                      // shown score; the engine writes it
    int game_kind = 0;                  // game number 0..17
    std::string player_name;
    bool landing_shadow = true; // the falling kinds show where the piece would land

    bool demo = false;
    int switch_press = 0; // the press of P, Pause or M that last switched (its repeats do not)
    // A new game is wanted as soon as the interface is idle; the game-over panel and the restart
    // dialog ask for one through it.
    bool restart_requested = false;
    int selected_game = 0; // chosen with a game button, pending until the switch completes
    ScreenPhase phase = ScreenPhase::Playing;
    // An interface animation runs: the engine gets neither ticks nor input.
    bool Busy() const { return phase != ScreenPhase::Playing; }
    bool Sliding() const { return phase == ScreenPhase::SlidingOut || phase == ScreenPhase::SlidingIn; }
    OptionsSnapshot snapshot;
    bool snapshot_valid = false;
    bool dragging = false;
    int drag_x = 0;
    int drag_y = 0;

    OConfig settings;
    std::string settings_file; // full path of "quorvane.dat"
    TScoresTable scores;
    // How the last read of the settings file went.
    SettingsRead settings_read = SettingsRead::Missing;
    // The last read found no file, or none it could take (unreadable, damaged or wrongly sealed).
    bool SettingsMissing() const { return settings_read != SettingsRead::Read; }
    // The file exists but could not be read: it may hold the player's scores, so no save of this
    // run writes over it.
    bool SettingsUnreadable() const { return settings_read == SettingsRead::Unreadable; }
    // The options and the score table as the settings file keeps them.
    GameSettings CurrentSettings() const;
    void ApplySettings(const GameSettings& loaded);
    // The seven option values, as a demo puts them aside and a settings file gives them back.
    OptionsSnapshot Options() const;
    void SetOptions(const OptionsSnapshot& options);

    // Layout, owned by the screen's clip list (null until Build, or when a library entry is empty).
    OClip* logo = nullptr;
    OClip* game_slot = nullptr;
    ADoor* difficulty_sign = nullptr;
    OClip* count_caption = nullptr; // "LINES" or "CELLS" before the count, by the current game's kind
    OClipButton* about_button = nullptr;
    OClipButton* restart_button = nullptr;
    OClipButton* demo_button = nullptr;
    OClipButton* options_button = nullptr;
    OClipButton* top_ten_button = nullptr;
    OClipButton* exit_button = nullptr;
    OClipButton* minimise_button = nullptr;
    OClipButton* help_button = nullptr;
    std::array<OClipButton*, kGameCount> game_buttons{};
    std::unique_ptr<AClipNum> score_display;

    // The small sign shown while the sound is off; null while it is on.
    OClip* mute_sign = nullptr;
    // Switches the sound, as the Sound box of the options does (the M key).
    void SwitchSound();

    // Labels shown while paused or in a demo (upper, lower); null while not shown.
    std::array<OClip*, 2> pause_labels{};
    std::array<OClip*, 2> demo_labels{};

    int blink_timer = 0; // ms
    int paused_for = 0;  // ms the pause labels have been up, counted until they hold still
    int logo_timer = 0;  // ms
    int shown_score = 0; // the value the score display last rolled to
    OClipButton* sliding_button = nullptr;
    // A saved game was restored at start-up: the end of the first slide starts no new game.
    bool restored_at_start = false;
    // Set by Build or LoadResources when the screen cannot be played; the message has been shown.
    StartFailure start_failure = StartFailure::None;
    // A failed settings write has been reported on standard error already.
    bool save_failure_reported = false;

protected:
    // The pause labels have stopped blinking: a paused screen with them still needs no ticks.
    bool PauseLabelsHeld() const;
    // Adds a copy of a background clip at (x, y, z); null (and nothing added) when it is empty.
    OClip* AddBackground(BackgroundClipId id, double px, double py, double pz);
    OClipButton* AddButton(ButtonClipId id, double px, double py, double pz);
    // Game number, difficulty and speed brought into their ranges (a hand-edited settings file).
    void KeepOptionsInRange();
    // Tells the player the file is missing; the screen cannot start.
    void ReportMissingFile(const std::string& path);

private:
    // AGameWnd.cpp: the layout.
    void CreateLayout();
    // GameLabels.cpp: labels, blinking and window dragging.
    void ShowLabels(std::array<OClip*, 2>& labels, BackgroundClipId upper_index, int upper_y,
                    BackgroundClipId lower_index, int lower_y);
    void HideLabels(std::array<OClip*, 2>& labels);
    // The upper pause or demo label blinks; the pause label holds still (shown) after a while.
    void BlinkLabels(int step);
    // The mute sign is shown exactly while the sound is off.
    void ShowMuteSign();
    // The count's caption names what the current game's kind counts: lines, or cells on colour boards.
    void ShowCountCaption();
    // Moves the window after the cursor while a drag from the top strip lasts; false when none does.
    bool FollowDrag();
    // RackSlide.cpp: the game buttons between rack and slot.
    // Puts the buttons of two games where a finished switch would have left them, without sliding.
    void SwapSlotButtons(int from_game, int to_game);
    // The selected game becomes current at the end of a slide.
    void FinishSwitch();
    // Places a game button in the slot.
    void PutInSlot(OClipButton* button);
    // The sliding sound, also the sign's.
    void PlaySlideSound();
    // SignAnimation.cpp: a lowered sign comes back up; a risen one ends its animation.
    void StepSign();
    // The phase the sign alone puts the screen in.
    ScreenPhase SignPhase() const;
    // The sign's y at rest.
    static int SignTopY();
};
