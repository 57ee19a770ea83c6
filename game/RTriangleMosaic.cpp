// Placement rules of the triangle grid.
#include "game/RTriangleMosaic.h"

#include "game/PlacementRules.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> RTriangleMosaic::NewFigure()
{
    // Each turn is a sixth of a revolution and flips which way every cell points; the player cannot
    // turn the piece, so all six turns come equally often, or one way would arrive in a surplus that
    // no line can take.
    return TurnAtRandom(RTriangleTetris::NewFigure(), 6);
}

bool RTriangleMosaic::PlaceNewFigure()
{
    RTriangleTetris::PlaceNewFigure();
    return NewFigureFitsSomewhere(*engine);
}
