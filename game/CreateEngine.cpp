// Chooses the engine class for the current kind.
#include "game/CreateEngine.h"

#include "game/RMosaicEngine.h"
#include "rules/Catalogue.h"

std::unique_ptr<RTetrisEngine> CreateEngine(GameScreenLink* screen)
{
    if (IsPlacementKind(current_kind))
        return std::make_unique<RMosaicEngine>(screen);
    return std::make_unique<RTetrisEngine>(screen);
}
