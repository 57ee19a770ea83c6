// A new figure turned at random, and the thinker's search that tells whether it fits anywhere.
#include "game/PlacementRules.h"

#include "control/RThinker.h"
#include "data/Random.h"
#include "game/RTetrisEngine.h"

std::unique_ptr<RFigure> TurnAtRandom(std::unique_ptr<RFigure> figure, int turn_count)
{
    const int turns = Rand() % turn_count;
    for (int i = 0; figure && i < turns; ++i)
        figure->TurnLinksLeft();
    return figure;
}

bool NewFigureFitsSomewhere(RTetrisEngine& engine)
{
    RThinker& thinker = *engine.thinker;
    thinker.figure = engine.current_figure.get();
    thinker.glass = engine.glass.get();
    thinker.Begin();
    thinker.StartMove();
    return !thinker.no_candidate;
}
