// What an engine asks of the game screen that owns it: options, number displays, game sounds, the
// autosave tree, the screen its sprites live on and the message boxes for picture-level errors.
#pragma once

#include "rules/Catalogue.h"

class OConfig;
class OEngine;

// The game screen implements this; tests drive the engine headless through a fake.
class GameScreenLink {
public:
    virtual ~GameScreenLink() = default;

    // Options, read by the engine's SyncOptions.
    virtual bool Paused() const = 0;
    virtual bool Demo() const = 0;
    // The difficulty 0..2 (the screen's `level` option).
    virtual int Level() const = 0;
    // The speed setting, min_game_speed..max_game_speed.
    virtual int GameSpeed() const = 0;
    // Whether the falling kinds show where the piece would land; on unless the player turned it off.
    virtual bool LandingShadow() const { return true; }

    // The screen's `score`, shown in its 5-digit display.
    virtual void SetScore(int score) = 0;
    // `level_display` (2 digits) shows the level.
    virtual void ShowLevel(int level) = 0;
    // `elem_display` (4 digits) shows the count of removed elements.
    virtual void ShowElements(int count) = 0;

    // Plays a game sound (the SoundNumber of a GameSound, sound/SoundIds.h) once through the screen's `game_sound` player.
    virtual void PlayGameSound(int id) = 0;

    // The screen the board and the pieces put their sprites on (never null while a game runs).
    virtual OEngine* SpriteScreen() = 0;

    // `autosave_tree`: the engine writes the game into it after every new figure (never in demo).
    virtual OConfig& AutosaveTree() = 0;

    // A message box with the text (the shell's ReportError, empty caption); play goes on after it.
    virtual void ReportError(const char* message) = 0;

    // A fault in picture level `level` (0-based; -1 for the grid's whole set). The game screen shows
    // each level's fault once a run, however often new games and engines meet it again.
    virtual void ReportLevelError(GridKind grid, int level, const char* message)
    {
        (void)grid;
        (void)level;
        ReportError(message);
    }
};
