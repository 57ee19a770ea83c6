// A cell of a square placement piece: moves anywhere inside the visible well, over filled cells.
#pragma once

#include "pieces/RSquareFigure.h"

class RSquareMosaicFigure : public RSquareFigure {
public:
    std::unique_ptr<RFigure> NewCell() const override;
    // Bounds tests on the root's row and column bounds; the glass's cells are not looked at.
    bool CanMoveDown() const override;
    bool CanMoveLeft() const override;
    bool CanMoveRight() const override;
    // The top row stays at 5 or below: the hidden rows stay closed.
    bool CanMoveUp() const override;
};
