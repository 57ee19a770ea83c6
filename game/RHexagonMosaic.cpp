// Placement rules of the hexagon grid.
#include "game/RHexagonMosaic.h"

#include "game/PlacementRules.h"
#include "game/RTetrisEngine.h"

// Six random turns reach every hexagon orientation.
std::unique_ptr<RFigure> RHexagonMosaic::NewFigure()
{
    return TurnAtRandom(RHexagonTetris::NewFigure(), 6);
}

bool RHexagonMosaic::PlaceNewFigure()
{
    // This fit result is ignored; a place anywhere decides.
    RHexagonTetris::PlaceNewFigure();
    return NewFigureFitsSomewhere(*engine);
}
