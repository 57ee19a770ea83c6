// Placement rules of the hexagon grid.
#include "game/RHexagonMosaic.h"

#include "control/RThinker.h"
#include "data/Random.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> RHexagonMosaic::NewFigure()
{
    std::unique_ptr<RFigure> figure = RHexagonTetris::NewFigure();
    // The player cannot turn placement pieces, so they arrive in any of the grid's 6 turns.
    const int turns = Rand() % 6;
    for (int i = 0; i < turns; ++i)
        figure->TurnLinksLeft();
    return figure;
}

bool RHexagonMosaic::PlaceNewFigure()
{
    RHexagonTetris::PlaceNewFigure();
    RThinker& thinker = *engine->thinker;
    thinker.figure = engine->current_figure.get();
    thinker.glass = engine->glass.get();
    thinker.Begin();
    thinker.StartMove();
    return !thinker.no_candidate;
}
