// What the placement rules of the three grids share: a new figure turned at random, and the test
// that ends a placement game when the new figure fits nowhere.
#pragma once

#include <memory>

class RFigure;
class RTetrisEngine;

// Turns the figure Rand() % turn_count times with its raw turn: the player cannot turn placement
// pieces, so they arrive in any of the grid's turns.
std::unique_ptr<RFigure> TurnAtRandom(std::unique_ptr<RFigure> figure, int turn_count);

// Lets the engine's thinker look for the first place where the current figure fits and returns
// the figure to its start; true when there is such a place.
bool NewFigureFitsSomewhere(RTetrisEngine& engine);
