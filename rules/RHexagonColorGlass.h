// The colour board of the hexagon grid: three or more touching cells of one colour vanish, and the
// rest fall under gravity except in the placement kinds.
#pragma once

#include <vector>

#include "rules/RHexagonGlass.h"

class RHexagonColorGlass : public RHexagonGlass {
public:
    // Number of cells in groups of three or more, 0 for none, or -1 (nothing changed) while some
    // cell can still fall.
    int FindLines() override;
    // Sets bit 7 of the cells of the groups found, then Draw.
    void MarkLines() override;
    // Empties the cells of the groups found (and any visible cell still carrying bit 7), then Draw.
    void RemoveMarked() override;
    // One gravity step; true when nothing moved, and at once in the placement kinds.
    bool CollapseStep() override;

    int group_count = 0; // size of the group being measured

private:
    std::vector<int> walk_stack; // cells still to visit in a group walk
};
