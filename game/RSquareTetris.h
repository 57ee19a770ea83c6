// Falling rules of the square grid: its board (line or colour board) with geometry and size,
// its piece factory, start position and preview sprites.
#pragma once

#include "game/RBaseTetris.h"

class RSquareTetris : public RBaseTetris {
public:
    // Creates, sizes, resets and draws the engine's glass.
    explicit RSquareTetris(RTetrisEngine& engine);

    std::unique_ptr<RFigure> NewFigure() override;
    bool PlaceNewFigure() override;
    void PreparePreview(RFigure* figure) override;
};
