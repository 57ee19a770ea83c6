// Falling rules of the hexagon grid: its board (line or colour board) with geometry and size,
// its piece factory, start position and preview sprites.
#pragma once

#include "game/RBaseTetris.h"

class RHexagonTetris : public RBaseTetris {
public:
    // Creates, sizes, resets and draws the engine's glass.
    explicit RHexagonTetris(RTetrisEngine& engine);

    std::unique_ptr<RFigure> NewFigure() override;
    bool PlaceNewFigure() override;
    void PreparePreview(RFigure* figure) override;
};
