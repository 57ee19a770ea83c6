// Chooses the engine class, the controller, the thinker and the grid rules for the current kind and grid.
#include "game/CreateEngine.h"

#include "control/RMosaicController.h"
#include "control/RMosaicThinker.h"
#include "control/RTetrisController.h"
#include "control/RTetrisThinker.h"
#include "control/RTriangleMosaicThinker.h"
#include "game/RHexagonMosaic.h"
#include "game/RMosaicEngine.h"
#include "game/RSquareMosaic.h"
#include "game/RTriangleMosaic.h"
#include "rules/Catalogue.h"

namespace {

// The demo's thinker depends on both kind and grid. The falling kinds share one thinker. The
// placement kinds use a triangle variant on the triangle grid and the common mosaic thinker on the
// square and hexagon grids.
std::unique_ptr<RThinker> CreateThinker()
{
    if (!IsPlacementKind(current_kind))
        return std::make_unique<RTetrisThinker>();
    if (current_grid == GridKind::Triangle)
        return std::make_unique<RTriangleMosaicThinker>();
    return std::make_unique<RMosaicThinker>();
}

// The controller depends on the kind alone; the grid makes no difference here.
std::unique_ptr<RController> CreateController()
{
    if (IsPlacementKind(current_kind))
        return std::make_unique<RMosaicController>();
    return std::make_unique<RTetrisController>();
}

// Reads current_kind and current_grid at the moment it is called. Each grid has a falling class
// and a placement class. Building any of them also builds and draws the engine's glass, as the
// grid constructors show.
std::unique_ptr<RBaseTetris> CreateRules(RTetrisEngine& engine)
{
    const bool placement = IsPlacementKind(current_kind);
    switch (current_grid) {
    case GridKind::Square:
        if (placement)
            return std::make_unique<RSquareMosaic>(engine);
        return std::make_unique<RSquareTetris>(engine);
    case GridKind::Hexagon:
        if (placement)
            return std::make_unique<RHexagonMosaic>(engine);
        return std::make_unique<RHexagonTetris>(engine);
    case GridKind::Triangle:
        if (placement)
            return std::make_unique<RTriangleMosaic>(engine);
        return std::make_unique<RTriangleTetris>(engine);
    }
    // A grid value outside the three cases falls back to the square falling rules.
    return std::make_unique<RSquareTetris>(engine);
}

} // namespace

// Thinker and controller are made here and moved into the engine. CreateRules is handed over as a
// function rather than as a built rules object.
std::unique_ptr<RTetrisEngine> CreateEngine(GameScreenLink* screen)
{
    std::unique_ptr<RThinker> thinker = CreateThinker();
    std::unique_ptr<RController> controller = CreateController();
    // Placement kinds get RMosaicEngine, returned through its RTetrisEngine base; all other kinds
    // get the plain falling engine.
    if (IsPlacementKind(current_kind))
        return std::make_unique<RMosaicEngine>(screen, std::move(controller), std::move(thinker), CreateRules);
    return std::make_unique<RTetrisEngine>(screen, std::move(controller), std::move(thinker), CreateRules);
}
