// Placement rules of the square grid.
#include "game/RSquareMosaic.h"

#include "control/RThinker.h"
#include "data/Random.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> RSquareMosaic::NewFigure()
{
    std::unique_ptr<RFigure> figure = RSquareTetris::NewFigure();
    // The player cannot turn placement pieces, so they arrive in any of the grid's 4 turns.
    const int turns = Rand() % 4;
    for (int i = 0; i < turns; ++i)
        figure->TurnLinksLeft();
    return figure;
}

bool RSquareMosaic::PlaceNewFigure()
{
    RSquareTetris::PlaceNewFigure();
    RThinker& thinker = *engine->thinker;
    thinker.figure = engine->current_figure.get();
    thinker.glass = engine->glass.get();
    thinker.Begin();
    thinker.StartMove();
    return !thinker.no_candidate;
}
