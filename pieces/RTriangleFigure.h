// A cell of a triangle-grid piece: a lattice corner point (the anchor) and which of the six
// triangles around it the cell is, linked across its three sides.
#pragma once

#include <cstdint>
#include <memory>

#include "pieces/RFigure.h"

class RTriangleFigure : public RFigure {
public:
    static constexpr int kLatticeDx = 32; // pixels between lattice columns; halved when Small
    static constexpr int kLatticeDy = 20; // pixels between lattice rows (half a triangle side)

    RTriangleFigure();

    // Also copies the rotation of every cell.
    std::unique_ptr<RFigure> Clone() const override;
    std::unique_ptr<RFigure> NewCell() const override;
    // Sets glass and screen, then renumbers the links the builder wrote: the link array turns
    // (rotation + 1) / 2 times, and each linked cell gets its rotation and the same treatment.
    // Call it once on a new piece; a clone or a loaded piece already has its final numbering.
    void SetGlass(RGlass* new_glass) override;
    // rotation - 1 (5 after 0); links unchanged, not recursive: Layout recomputes the rest.
    void TurnLinksLeft() override;
    // rotation + 1 (0 after 5).
    void TurnLinksRight() override;
    // The anchor at lattice corner point (i, j).
    void PlaceAt(int i, int j) override;
    // The anchor for which this cell, keeping its rotation, covers glass cell (col, row); the
    // column's parity should match the rotation's.
    void PlaceAtCell(int col, int row) override;
    void Layout() override;
    // col, row of the triangle; -1, -1 (sprite visibility unchanged) for a cell off the lattice.
    void UpdateGridPosition() override;
    // Tests also the opposite-pointing triangle passed on the way.
    bool CanMoveDown() const override;
    void MoveDown() override;
    bool CanMoveLeft() const override;
    void MoveLeft() override;
    bool CanMoveRight() const override;
    void MoveRight() override;
    void MoveUp() override;

    std::unique_ptr<RFigure> links[3];
    int32_t rotation = 0; // 0..5: which triangle around the anchor, clockwise from above-right

    // Drawing origin (top-left of the triangle's box) relative to the anchor, unscaled.
    static void BoxOrigin(int rotation, int& dx, int& dy);
    // Pixel offset of corner point P(k) from an anchor, unscaled.
    static void CornerOffset(int k, int& dx, int& dy);

protected:
    // Rotation 0: upper slot 0, lower slot 1; rotation 1: upper slot 2, lower slot 1.
    void RingCells(RFigure*& upper, RFigure*& lower) const override;
    void SaveExtra(OConfig& config, const char* prefix) const override;
    // Reads the rotation; false outside 0..5.
    bool LoadExtra(OConfig& config, const char* prefix) override;
    // Level with the reference: left from rotation 3 on, right below it.
    int LevelSide() const override;
    int OriginX() const;
    int OriginY() const;
};
