// A cell of a triangle placement piece: bounds tests, and sideways moves that keep the piece's
// height across the zig-zag of the column pairs.
#pragma once

#include "pieces/RTriangleFigure.h"

class RTriangleMosaicFigure : public RTriangleFigure {
public:
    std::unique_ptr<RFigure> NewCell() const override;
    // Bounds tests on the root's row and column bounds; the glass's cells are not looked at.
    // Sideways a piece keeps its orientation, so it moves two glass columns at a time.
    bool CanMoveDown() const override;
    bool CanMoveLeft() const override;
    void MoveLeft() override;
    bool CanMoveRight() const override;
    void MoveRight() override;
    // The top row stays at 5 or below: the hidden rows stay closed.
    bool CanMoveUp() const override;

private:
    // Half a side up or down, whichever keeps the piece level and inside rows 5..height-1.
    void SidewaysRise();
};
