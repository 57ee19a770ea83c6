// A cell of a square-grid piece: 28-pixel cells linked up, right, down and left.
#pragma once

#include <memory>

#include "pieces/RFigure.h"

class RSquareFigure : public RFigure {
public:
    // Link slots: directions on the screen.
    enum Slot { Up = 0, Right = 1, Down = 2, Left = 3 };
    static constexpr int kCellSize = 28; // pixels; 14 when Small

    RSquareFigure();

    std::unique_ptr<RFigure> NewCell() const override;
    // up := old right, right := old down, down := old left, left := old up. Recursive.
    void TurnLinksLeft() override;
    // up := old left, right := old up, down := old right, left := old down. Recursive.
    void TurnLinksRight() override;
    // (col, row) of a glass cell.
    void PlaceAt(int col, int row) override;
    void PlaceAtCell(int col, int row) override;
    void Layout() override;
    void UpdateGridPosition() override;
    // Every non-phantom cell has an empty glass cell below (to its left, to its right).
    bool CanMoveDown() const override;
    void MoveDown() override;
    bool CanMoveLeft() const override;
    void MoveLeft() override;
    bool CanMoveRight() const override;
    void MoveRight() override;
    void MoveUp() override;

    std::unique_ptr<RFigure> links[4];

protected:
    // The ring of a column: root -> up -> down.
    void RingCells(RFigure*& upper, RFigure*& lower) const override;
    // The glass's origin, or 0, 0 without a glass.
    int OriginX() const;
    int OriginY() const;
};
