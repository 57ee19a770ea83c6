// A cell of a hexagon placement piece: bounds tests, and sideways moves that keep the piece's
// height across the zig-zag of the columns.
#pragma once

#include "pieces/RHexagonFigure.h"

class RHexagonMosaicFigure : public RHexagonFigure {
public:
    std::unique_ptr<RFigure> NewCell() const override;
    // Bounds tests on the root's row and column bounds; the glass's cells are not looked at.
    bool CanMoveDown() const override;
    bool CanMoveLeft() const override;
    void MoveLeft() override;
    bool CanMoveRight() const override;
    void MoveRight() override;
    // The top row stays at 5 or below: the hidden rows stay closed.
    bool CanMoveUp() const override;

private:
    // Half a row up or down, whichever keeps the root's row and the piece inside rows 5..height-1.
    void SidewaysRise();
};
