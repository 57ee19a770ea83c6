// The game screen with its running engine: game sounds, the level and element displays, the
// autosave snapshot and the start-up loading of the game's resources.
#pragma once

#include <memory>
#include <set>
#include <utility>

#include "data/OConfig.h"
#include "game/AGameWnd.h"
#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "sound/OSound.h"
#include "ui/AClipNum.h"

class AMyGame : public AGameWnd, public GameScreenLink {
public:
    // The 800 x 600 screen at the window's origin; opens the game sound player.
    explicit AMyGame(OWindowHost* owner);
    ~AMyGame() override;

    // OEngine operations.
    void Tick(int elapsed) override;
    // Still while paused (not in a demo) once the pause labels hold and nothing on the screen moves.
    bool IsStill() const override;
    OClipControl* MouseMove(int px, int py) override;
    OClipControl* MouseDown(int px, int py) override;
    OClipControl* MouseUp(int px, int py) override;
    int KeyDown(int key, int modifiers) override;
    int KeyUp(int key, int modifiers) override;

    // Game screen operations.
    // Restarts the engine, or replaces it when the game number names another kind or grid.
    void NewGame() override;
    // Saves the game in progress (when autosave is on; not one that has ended) under "game.", then the
    // options.
    bool SaveSettings() override;
    // Restores a saved game when autosave is on and the file says one was saved; it comes back paused.
    void LoadSettings() override;
    // The game in progress before the demo continues.
    void RestoreSnapshot() override;
    void StartDemo() override;
    void StopDemo() override;
    void OptionsChanged() override;
    // Pause also covers the board: a paused game cannot be studied. Resume takes the cover away.
    void Pause() override;
    void Resume() override;
    // Digit displays, game sounds, cell sprites and the parameter file; stops after a message, with
    // start_failure set, when one cannot be loaded.
    void LoadResources() override;
    // Not in a demo, and the engine has stopped.
    bool IsGameOver() override;

    // GameScreenLink: what the engine reads and writes of the screen.
    bool Paused() const override;
    bool Demo() const override;
    int Level() const override;
    int GameSpeed() const override;
    bool LandingShadow() const override;
    void SetScore(int value) override;
    void ShowLevel(int value) override;
    void ShowElements(int count) override;
    void PlayGameSound(int id) override;
    OEngine* SpriteScreen() override;
    OConfig& AutosaveTree() override;
    void ReportError(const char* message) override;
    void ReportLevelError(GridKind grid, int level, const char* message) override;

    std::unique_ptr<RTetrisEngine> engine; // null until the first game
    OSound game_sound;
    OConfig autosave_tree;                   // the engine's snapshot after each new figure
    std::unique_ptr<AClipNum> level_display; // 2 digits
    std::unique_ptr<AClipNum> elem_display;  // 4 digits
    // The picture levels whose fault has been shown (grid, level); kept across engines, for the run.
    std::set<std::pair<GridKind, int>> reported_levels;
    // The empty well in front of the board while paused; owned by the clip list, null otherwise.
    OClip* board_cover = nullptr;

private:
    void CoverBoard();
    void UncoverBoard();
    // The engine plays the kind and grid of the current game number.
    bool EngineMatchesGame() const;
};

// The one game screen of the run; created and deleted by the shell.
extern AMyGame* game_screen;
