// One running game of any kind: the board, the falling and the next figure, the controller, the
// demo's thinker and the grid rules, driven by a millisecond state machine from the screen's ticks.
#pragma once

#include <cstdint>
#include <memory>

#include "control/ControlledGame.h"
#include "game/RBaseTetris.h"
#include "pieces/Landing.h"
#include "pieces/RFigure.h"
#include "rules/RGlass.h"

class GameScreenLink;
class OConfig;
class RController;
class RThinker;

// States of the engine. The numbers are stored in saved games ("game.glass_state").
enum class GlassState : int32_t {
    Stopped = 0,    // the game is over or not started
    NextFigure = 1, // look for lines, then bring the next figure in
    Falling = 2,    // one row per figure_fall_time
    Dropping = 3,   // one row per step_time until it lands
    Removing = 4,   // marked cells vanish
    Collapsing = 5, // rows above removed lines come down, step by step
    Entering = 6,   // the new figure slides out of the hidden rows
    Gliding = 7,    // the thinker moves the figure to its chosen place
};

class RTetrisEngine : public ControlledGame {
public:
    // Makes the grid rules of an engine; they make and draw its board.
    using RulesMaker = std::unique_ptr<RBaseTetris> (*)(RTetrisEngine& engine);

    // Takes the controller (which it then steers) and the demo's thinker, and has make_rules make
    // the grid rules; CreateEngine chooses all three. The screen must outlive the engine.
    RTetrisEngine(GameScreenLink* screen, std::unique_ptr<RController> controller, std::unique_ptr<RThinker> thinker,
                  RulesMaker make_rules);
    RTetrisEngine(const RTetrisEngine&) = delete;
    RTetrisEngine& operator=(const RTetrisEngine&) = delete;

    // Virtual operations, in slot order.
    // Removes the board's and the figures' sprites from the screen.
    ~RTetrisEngine() override;
    // Resets counters and board and starts in NextFigure. Does not free figures: callers stop a
    // running game first.
    virtual void NewGame();
    // Frees the figures; Stopped.
    virtual void StopGame();
    // Controller tick (also while paused), then one step of the state machine when glass_timer
    // runs out, then the landing shadow. ms: elapsed milliseconds, unclamped.
    virtual void Tick(int ms);
    // Input, forwarded to the controller unless paused. Keys are virtual-key codes, mods the
    // modifier bits; x, y are window pixels.
    virtual void OnKeyDown(int key, int mods);
    virtual void OnKeyUp(int key, int mods);
    virtual void OnMouseMove(int x, int y);
    virtual void OnMouseDown(int x, int y);
    // Puts next_figure into the preview box at (661, 51), 70 x 90 pixels.
    virtual void ShowNext();
    // State steps.
    virtual void CollapseStepState();
    virtual void RemoveLinesState();
    virtual void NextFigureState();
    virtual void EnterState();
    virtual void FallState();
    virtual void GlideState();
    // Demo: tries every placement with the thinker and starts the glide to the best.
    virtual void AutoPlace();
    // Writes the game under "game."; true.
    virtual bool Save(OConfig* tree);
    // Reads it back; false when the board data are unusable (counters and figures are restored
    // all the same).
    virtual bool Load(OConfig* tree);

    void SetScore(int value);
    void SetLevel(int value);
    void SetElemCount(int value);
    // Copies pause, demo, difficulty and speed from the screen's options.
    void SyncOptions();
    // Level + 1, faster fall, sound 5.
    void LevelUp();
    // Scores a removal of count elements after the chain so far and raises the level.
    void AddElements(int count);
    // Removes the sprites of and deletes the current, next and ghost figures and the landing shadow.
    void FreeFigures();
    // Brings the landing shadow up to date with the current figure: shown while the figure enters,
    // falls or drops, hidden where the figure already lies, never in the placement kinds or with
    // the option off. Cheap when nothing moved: it compares the figure's cells with the last ones.
    void UpdateLandingShadow();
    // Picks pictris_color among the colours 1..6 the board's picture does not use.
    void ChoosePictrisColor();
    // Pictris: when no picture cell is left, moves to the next picture (or ends the game); true
    // when it did, and the NextFigure step must end there.
    bool CheckPictrisLevel();

    // What the controller may do (see ControlledGame).
    RFigure* CurrentFigure() override;
    const RGlass* Glass() const override;
    bool FigureFalling() const override;
    bool FigureDropping() const override;
    void StartDrop() override;
    void RestartFall() override;
    void PutFigureDown() override;
    // Hands the figure and the cell to a placement thinker; false with any other thinker.
    bool GlideFigureTo(int col, int row) override;
    RFigure* Ghost() override;
    void SetGhost(std::unique_ptr<RFigure> ghost) override;
    void RemoveGhost() override;
    // Plays a game sound through the screen.
    void PlaySound(GameSound sound) override;

    GameScreenLink* screen; // not owned
    std::unique_ptr<RGlass> glass;
    std::unique_ptr<RFigure> current_figure;
    std::unique_ptr<RFigure> next_figure;
    // The placement controller's preview; the controller manages it, FreeFigures frees it.
    std::unique_ptr<RFigure> ghost_figure;
    // The falling kinds' landing shadow: a sprite-carrying copy of the current figure where a drop
    // would put it, in ghost cells; null while none is shown.
    std::unique_ptr<RFigure> landing_shadow;
    bool landing_shadow_on = true; // mirror of the screen's option
    std::unique_ptr<RThinker> thinker;
    std::unique_ptr<RController> controller;
    std::unique_ptr<RBaseTetris> rules;
    int current_score = 0;
    int current_level = 0;
    bool paused = false; // mirror of the screen's option
    int elem_count = 0;  // elements removed in this game
    bool demo = false;   // mirror of the screen's demo mode
    GlassState glass_state = GlassState::Stopped;
    int glass_timer = 0;        // ms until the state's next step
    int current_elem_count = 0; // elements since the last level-up
    int prev_elem_count = 0;    // elements of the chain of removals so far
    int pictris_level_count = 0;

protected:
    // Game over: Stopped, and in demo mode a new game at once.
    void EndGame();

private:
    // One step of the state machine when glass_timer runs out (nothing while paused or stopped).
    void StepState(int ms);
    // The current figure's cells when the landing shadow was last brought up to date.
    PieceCells shadowed_cells;
};
