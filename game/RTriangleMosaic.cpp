// Placement rules of the triangle grid.
#include "game/RTriangleMosaic.h"

#include "game/PlacementRules.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> RTriangleMosaic::NewFigure()
{
    return TurnAtRandom(RTriangleTetris::NewFigure(), 3);
}

bool RTriangleMosaic::PlaceNewFigure()
{
    RTriangleTetris::PlaceNewFigure();
    return NewFigureFitsSomewhere(*engine);
}
