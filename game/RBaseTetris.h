// The grid rules of a game: they create the board, make new figures and put a new figure at its
// start position; grid and placement variants override them.
#pragma once

#include <memory>

#include "pieces/RFigure.h"

class RTetrisEngine;

class RBaseTetris {
public:
    explicit RBaseTetris(RTetrisEngine& engine) : engine(&engine) {}
    RBaseTetris(const RBaseTetris&) = delete;
    RBaseTetris& operator=(const RBaseTetris&) = delete;

    // Virtual so that the engine can delete any rules object through this base.
    virtual ~RBaseTetris() = default;

    // Virtual operations, in slot order.
    // A new figure of current_kind for the grid, attached to the engine's glass; null in the base.
    virtual std::unique_ptr<RFigure> NewFigure() { return nullptr; }
    // Gives the engine's current_figure its sprites and start position; true when it fits there.
    // The engine calls it only with a current figure. False in the base.
    virtual bool PlaceNewFigure() { return false; }
    // Makes the figure small with the grid's preview sprites (the figure has no sprites yet).
    virtual void PreparePreview(RFigure* /*figure*/) {}

    RTetrisEngine* engine; // not owned
};
