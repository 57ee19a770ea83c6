// The game screen's side of the settings file: its options and score table go into the settings
// value and come back from it.
#include "game/AGameWnd.h"

#include <algorithm>

#include "sound/OSound.h"

GameSettings AGameWnd::CurrentSettings() const
{
    // The score table is left empty in the aggregate and filled by scores.Save afterwards.
    GameSettings current{autosave,  sound_on,    paused, level,          game_speed,  score,
                         game_kind, player_name, {},     landing_shadow, key_bindings};
    scores.Save(current.score_table);
    return current;
}

OptionsSnapshot AGameWnd::Options() const
{
    return OptionsSnapshot{sound_on, autosave, paused, level, game_speed, score, game_kind};
}

void AGameWnd::SetOptions(const OptionsSnapshot& options)
{
    sound_on = options.sound_on;
    autosave = options.autosave;
    paused = options.paused;
    level = options.level;
    game_speed = options.game_speed;
    score = options.score;
    game_kind = options.game_kind;
}

void AGameWnd::ApplySettings(const GameSettings& loaded)
{
    SetOptions(OptionsSnapshot{loaded.sound_on, loaded.autosave, loaded.paused, loaded.level, loaded.game_speed,
                               loaded.score, loaded.game_kind});
    player_name = loaded.player_name;
    landing_shadow = loaded.landing_shadow;
    key_bindings = loaded.keys;
    // Cleared first, so no earlier entry stays beside the loaded ones.
    scores.Clear();
    scores.Load(loaded.score_table);
}

// Values read from a file are brought back into range: the game number wraps, while difficulty and
// speed clamp to their ends.
void AGameWnd::KeepOptionsInRange()
{
    game_kind = WrapGameNumber(game_kind);
    level = std::clamp(level, 0, kDifficultyCount - 1);
    game_speed = std::clamp(game_speed, kMinGameSpeed, kMaxGameSpeed);
}

void AGameWnd::LoadSettings()
{
    settings_read = ReadSettingsFile(settings_file, settings);
    const GameSettings loaded = SettingsMissing() ? GameSettings{} : ReadGameSettings(settings);
    // Missing or failed settings also drop the demo flag and any stored options snapshot.
    if (SettingsMissing() || settings.failed) {
        // A first run's settings: nothing of an earlier demo is given back either.
        demo = false;
        snapshot_valid = false;
        snapshot = OptionsSnapshot{};
    }
    ApplySettings(loaded);
    // Runs before GameButton, the score display and the difficulty sign use these values.
    KeepOptionsInRange();
    if (!autosave)
        NewGame();
    if (score_display)
        score_display->SetNumber(score, false);
    shown_score = score;
    selected_game = game_kind;
    // The saved game's button slides into the slot; the end of that slide calls FinishSwitch.
    SlideIn(GameButton(game_kind));
    if (difficulty_sign)
        difficulty_sign->SetFrame(level);
    interface_sound.enabled = sound_on;
    if (paused)
        Pause();
}

bool AGameWnd::SaveSettings()
{
    // An unreadable settings file is left untouched: nothing is written and false comes back.
    if (SettingsUnreadable())
        return false;
    WriteGameSettings(CurrentSettings(), settings);
    return WriteSettingsFile(settings_file, settings, save_failure_reported);
}
