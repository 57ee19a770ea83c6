// The placement games' search: every board cell where the piece fits, rated by removed cells and
// depth; it also glides the piece to a chosen cell and tells when a new piece fits nowhere.
#pragma once

#include <cstdint>

#include "control/RThinker.h"

class RMosaicThinker : public RThinker {
public:
    // Moves the piece to the first cell, in reading order from row 5, where it fits with every
    // cell visible; no_candidate when there is none.
    void Begin() override;
    // The next cell in reading order where the piece fits with every cell visible.
    bool Next() override;
    // Imprints the piece where it stands (when it fits) and plays out every removal.
    void Evaluate() override;
    // Root row x 31 + removed cells x 10000: removing more wins, then the lowest place.
    int Score() override;
    // cell_col, cell_row := the root's cell.
    void Remember() override;
    // Turns (cell_col, cell_row) into the target pixel position and puts the piece back at
    // (cur_x, cur_y).
    void StartMove() override;
    // Moves (cur_x, cur_y) toward the target by glide_step_x, glide_step_y pixels, never beyond;
    // false once the piece stands on the target.
    bool Step() override;

    int32_t cell_col = 0;
    int32_t cell_row = 0;
    int32_t cur_x = 0;
    int32_t cur_y = 0;
    int32_t total = 0;

protected:
    // Begin and Next over the columns first_col, first_col + col_step, ... of every row.
    void BeginScan(int first_col, int col_step);
    bool NextScan(int first_col, int col_step);

private:
    // Places the piece with its root on the cell and tells whether it may stay there.
    bool TryCell(int col, int row);
};
