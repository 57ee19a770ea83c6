// Placement rules of the triangle grid.
#include "game/RTriangleMosaic.h"

#include "control/RThinker.h"
#include "data/Random.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> RTriangleMosaic::NewFigure()
{
    std::unique_ptr<RFigure> figure = RTriangleTetris::NewFigure();
    // The player cannot turn placement pieces, so they arrive in any of the grid's 3 turns.
    const int turns = Rand() % 3;
    for (int i = 0; i < turns; ++i)
        figure->TurnLinksLeft();
    return figure;
}

bool RTriangleMosaic::PlaceNewFigure()
{
    RTriangleTetris::PlaceNewFigure();
    RThinker& thinker = *engine->thinker;
    thinker.figure = engine->current_figure.get();
    thinker.glass = engine->glass.get();
    thinker.Begin();
    thinker.StartMove();
    return !thinker.no_candidate;
}
