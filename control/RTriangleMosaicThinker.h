// The placement search of the triangle grid: only columns of the root's parity, so that the piece
// keeps its orientation.
#pragma once

#include "control/RMosaicThinker.h"

class RTriangleMosaicThinker : public RMosaicThinker {
public:
    void Begin() override;
    bool Next() override;

    // Parity 0 or 1 of the piece root's column (a root off the lattice counts as odd).
    int RootParity() const;
};
