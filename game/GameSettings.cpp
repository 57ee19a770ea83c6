// The options' keys in the settings tree.
#include "game/GameSettings.h"

#include <array>
#include <string>

#include "data/OConfig.h"

namespace {

constexpr const char* kAutosaveKey = "Game.Options.Autosave";
constexpr const char* kSoundKey = "Game.Options.Sound";
constexpr const char* kPausedKey = "Game.Options.Paused";
constexpr const char* kLevelKey = "Game.Options.Level";
constexpr const char* kSpeedKey = "Game.Options.GameSpeed";
constexpr const char* kScoreKey = "Game.Options.Score";
constexpr const char* kGameKindKey = "Game.Options.GameKind";
constexpr const char* kPlayerNameKey = "Game.Options.PlayerName";
constexpr const char* kScoresKey = "Game.Scores.Table";
constexpr const char* kLandingShadowKey = "Game.Options.LandingShadow";
constexpr const char* kKeysPrefix = "Game.Keys.";

std::string KeySettingName(int action)
{
    return std::string(kKeysPrefix) + ActionSettingName(static_cast<PlayerAction>(action));
}

} // namespace

GameSettings ReadGameSettings(OConfig& tree)
{
    GameSettings read;
    read.autosave = tree.GetInt(kAutosaveKey, 0) != 0;
    read.sound_on = tree.GetInt(kSoundKey, 0) != 0;
    read.paused = tree.GetInt(kPausedKey, 0) != 0;
    read.level = tree.GetInt(kLevelKey, 0);
    read.game_speed = tree.GetInt(kSpeedKey, kDefaultGameSpeed);
    read.score = tree.GetInt(kScoreKey, 0);
    read.game_kind = tree.GetInt(kGameKindKey, 0);
    read.player_name = tree.GetString(kPlayerNameKey, "");
    read.landing_shadow = tree.GetInt(kLandingShadowKey, 1) != 0;
    // Missing keys read as 0, which no key is: those actions keep their defaults.
    std::array<int, kPlayerActionCount> saved_keys{};
    for (int action = 0; action < kPlayerActionCount; ++action)
        saved_keys[action] = tree.GetInt(KeySettingName(action), 0);
    read.keys = KeyBindings::FromSaved(saved_keys);
    // Read last: its failure is the one tree.failed reports, and it decides for the whole file.
    read.score_table = tree.GetString(kScoresKey, "");
    if (tree.failed)
        return GameSettings{};
    return read;
}

void WriteGameSettings(const GameSettings& settings, OConfig& tree)
{
    // This order is the order of the keys in a new file.
    tree.SetInt(kAutosaveKey, settings.autosave ? 1 : 0);
    tree.SetInt(kSoundKey, settings.sound_on ? 1 : 0);
    tree.SetInt(kPausedKey, settings.paused ? 1 : 0);
    tree.SetInt(kLevelKey, settings.level);
    tree.SetInt(kSpeedKey, settings.game_speed);
    tree.SetInt(kScoreKey, settings.score);
    tree.SetInt(kGameKindKey, settings.game_kind);
    tree.SetString(kPlayerNameKey, settings.player_name);
    tree.SetString(kScoresKey, settings.score_table);
    // Written once the player has turned it off: a file from before the option existed, where it is
    // on, is written back as it was.
    if (!settings.landing_shadow || tree.values.count(kLandingShadowKey) != 0)
        tree.SetInt(kLandingShadowKey, settings.landing_shadow ? 1 : 0);
    // A player who never chose a key gets none written: an older file is written back as it was.
    bool keys_in_tree = false;
    for (int action = 0; action < kPlayerActionCount; ++action)
        keys_in_tree = keys_in_tree || tree.values.contains(KeySettingName(action));
    if (keys_in_tree || settings.keys != KeyBindings::Defaults())
        for (int action = 0; action < kPlayerActionCount; ++action)
            tree.SetInt(KeySettingName(action), settings.keys.keys[action]);
}
