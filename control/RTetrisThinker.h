// The falling games' search: every orientation and every column reachable sideways, each dropped
// and rated by the height, bumpiness and holes of the stack left behind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "control/RThinker.h"

class RTetrisThinker : public RThinker {
public:
    RTetrisThinker();
    ~RTetrisThinker() override;

    // The first candidate is the piece where it stands; the orientation count comes from
    // current_kind and current_grid.
    void Begin() override;
    // Scans left, then right from the piece's position, then turns the real piece once more.
    bool Next() override;
    // Drops the candidate, imprints it and plays out every removal; the candidate goes back.
    void Evaluate() override;
    // columns: 10000 per removed cell when any; otherwise the stack rating.
    int Score() override;
    void Remember() override;
    void StartMove() override;
    // Turns best_turns times, then moves sideways until x reaches best_x or is blocked.
    bool Step() override;

    // Number of orientations a piece goes through: 3 colour orders in columns, 6 on the hexagon
    // and triangle grids, 4 on the square grid.
    static int OrientationCount();
    // The stack rating of a board: 3.166 E - 17.186 B - 70.898 H, truncated.
    int RateStack() const;

    std::unique_ptr<RFigure> clone; // the candidate
    bool scan_right = false;
    int32_t turns = 0;
    int32_t best_x = 0;
    int32_t best_turns = 0;
    int32_t total = 0;

private:
    // The orientation count of the running search.
    int orientations = 4;
    // The triangle grid's columns rearranged by height, reused between calls.
    mutable std::vector<uint8_t> height_grid;
};
