// The player's options as the settings file keeps them: a plain value, read from and written to the
// settings tree without a screen.
#pragma once

#include <string>

#include "control/KeyBindings.h"
#include "rules/Catalogue.h"

class OConfig;

// What the settings file holds besides a saved game. The member values are a first run's: the game in
// progress is kept from the start, so a player who never opens the options does not lose it.
struct GameSettings {
    bool autosave = true;
    bool sound_on = true;
    bool paused = false;
    int level = 0;                      // difficulty 0..2
    int game_speed = kDefaultGameSpeed; // 0..5
    int score = 0;                      // of the game in progress
    int game_kind = 0;                  // game number 0..17
    std::string player_name;            // offered for the next high score
    std::string score_table;            // the score table in TScoresTable's text form
    bool landing_shadow = true;         // the falling kinds show where the piece would land
    KeyBindings keys;                   // the player's keys; a file without them gives the defaults

    bool operator==(const GameSettings&) const = default;
};

// The settings in a tree read from the settings file. An option whose key is missing reads as off,
// 0 or the default speed (autosave too: every file written so far has its key), except the landing
// shadow, which files written before it existed leave on; a tree without a score table gives a first
// run's settings, and leaves tree.failed set. Values are taken as written: the screen brings them into
// range. The player's keys are the exception: a missing, unknown or doubled key reads as its action's
// default (KeyBindings::FromSaved).
GameSettings ReadGameSettings(OConfig& tree);

// Writes the settings into the tree, keeping its other keys (a saved game's). The landing shadow's key
// is written only when it is off or the tree holds it already; the keys of the player's choice once
// they differ from the defaults or the tree has them already.
void WriteGameSettings(const GameSettings& settings, OConfig& tree);
