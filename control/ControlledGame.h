// What a controller may ask of the game it steers: the figure in play and the board, the figure's
// next move through the game's states, the pointer's ghost, and a sound. The engine implements it.
#pragma once

#include <memory>

#include "sound/SoundIds.h"

class RFigure;
class RGlass;

class ControlledGame {
public:
    ControlledGame() = default;
    ControlledGame(const ControlledGame&) = delete;
    ControlledGame& operator=(const ControlledGame&) = delete;
    virtual ~ControlledGame() = default;

    // The figure the player steers; null between figures.
    virtual RFigure* CurrentFigure() = 0;
    // The board the figures lie on; null only before the game has one.
    virtual const RGlass* Glass() const = 0;

    // The figure falls at the level's pace (in placement games it waits there for the player).
    virtual bool FigureFalling() const = 0;
    // The figure drops at step speed after the player asked for it.
    virtual bool FigureDropping() const = 0;

    // The figure drops the rest of the way at step speed, the first row at the next tick.
    virtual void StartDrop() = 0;
    // The next fall step comes a full fall period from now.
    virtual void RestartFall() = 0;
    // Imprints the figure where it stands, frees it and brings the next one at the next tick.
    virtual void PutFigureDown() = 0;
    // Starts the glide of the figure to the board cell (col, row); false, and nothing changes,
    // when this game has no glide.
    virtual bool GlideFigureTo(int col, int row) = 0;

    // The translucent copy that shows where a click would put the figure; null when none shows.
    virtual RFigure* Ghost() = 0;
    // Takes the ghost (its sprites made) and puts its sprites in depth order on the screen.
    virtual void SetGhost(std::unique_ptr<RFigure> ghost) = 0;
    // Removes the ghost's sprites and frees it; nothing without a ghost.
    virtual void RemoveGhost() = 0;

    virtual void PlaySound(GameSound sound) = 0;
};
