// Placement rules of the square grid.
#include "game/RSquareMosaic.h"

#include "game/PlacementRules.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> RSquareMosaic::NewFigure()
{
    // Four random turns reach every square orientation.
    return TurnAtRandom(RSquareTetris::NewFigure(), 4);
}

bool RSquareMosaic::PlaceNewFigure()
{
    // This fit result is ignored; a place anywhere decides.
    RSquareTetris::PlaceNewFigure();
    return NewFigureFitsSomewhere(*engine);
}
