// A cell of a hexagon-grid piece: flat-topped hexagons in columns, odd columns half a cell higher,
// linked across their six sides.
#pragma once

#include <memory>

#include "pieces/RFigure.h"

class RHexagonFigure : public RFigure {
public:
    // Link slots, one per side, clockwise from the top.
    enum Slot { Up = 0, UpRight = 1, DownRight = 2, Down = 3, DownLeft = 4, UpLeft = 5 };
    static constexpr int kCellHeight = 36; // pixels; halved when Small
    static constexpr int kCellWidth = 40;  // drawn width
    static constexpr int kColumnStep = 30; // neighbouring columns overlap by 10 pixels

    RHexagonFigure();

    // This cell's colour, then each linked subtree drawn again until its root's colour differs
    // from this cell's.
    void RandomizeColors() override;
    std::unique_ptr<RFigure> NewCell() const override;
    // Slot k := old slot k + 1 (one sixth of a turn counter-clockwise). Recursive.
    void TurnLinksLeft() override;
    // Slot k := old slot k - 1. Recursive.
    void TurnLinksRight() override;
    // (col, row) of a glass cell.
    void PlaceAt(int col, int row) override;
    void PlaceAtCell(int col, int row) override;
    void Layout() override;
    void UpdateGridPosition() override;
    bool CanMoveDown() const override;
    void MoveDown() override;
    // To the lower left-hand (right-hand) neighbour column; a target row above the glass is free.
    bool CanMoveLeft() const override;
    void MoveLeft() override;
    bool CanMoveRight() const override;
    void MoveRight() override;
    void MoveUp() override;

    std::unique_ptr<RFigure> links[6];

    // Redraws of a linked cell's colour stop after this many tries, so a generator stuck on one
    // residue cannot hang the game.
    static constexpr int kMaxColorRedraws = 10000;

protected:
    // The ring of a column: root -> up -> down.
    void RingCells(RFigure*& upper, RFigure*& lower) const override;
    int OriginX() const;
    int OriginY() const;
};
