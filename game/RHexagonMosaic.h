// Placement rules of the hexagon grid: figures arrive turned at random, and a new figure that
// fits nowhere on the board ends the game.
#pragma once

#include "game/RHexagonTetris.h"

class RHexagonMosaic : public RHexagonTetris {
public:
    using RHexagonTetris::RHexagonTetris;

    // The falling rules' figure, turned a random number of times.
    std::unique_ptr<RFigure> NewFigure() override;
    // Start position as in the falling game; true when the thinker finds a place anywhere.
    bool PlaceNewFigure() override;
};
