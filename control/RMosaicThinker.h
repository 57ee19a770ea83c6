// The placement games' search: every board cell where the piece fits, rated by removed cells,
// depth and how the empty room and the colours lie afterwards; it also glides the piece to a chosen
// cell and tells when a new piece fits nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "control/RThinker.h"
#include "rules/Catalogue.h"

// The weights of a placement's rating. Edges are counted between a cell and its right and lower
// neighbours in the board's rows and columns, over the visible rows, walls and floor as filled.
struct PlacementWeights {
    double row = 0;          // per row of the root's depth: rewarded
    double removed = 0;      // per removed element (line or cell)
    double edges = 0;        // per edge between an empty and a filled cell: ragged room is punished
    double same_colour = 0;  // per edge between two cells of one colour: rewarded
    double other_colour = 0; // per edge between two cells of different colours
    double full_rows = 0;    // per square of a row's filled cells: rows near full are rewarded
    double pockets = 0;      // per empty cell in a room too small for most pieces
};

class RMosaicThinker : public RThinker {
public:
    // Moves the piece to the first cell, in reading order from row 5, where it fits with every
    // cell visible; no_candidate when there is none.
    void Begin() override;
    // The next cell in reading order where the piece fits with every cell visible.
    bool Next() override;
    // Imprints the piece where it stands (when it fits) and plays out every removal.
    void Evaluate() override;
    // By the weights: removing more wins, then the tidiest room left, then the lowest place (the
    // square line game's weights: root row x 31 + removed elements x 10000).
    int Score() override;
    // cell_col, cell_row := the root's cell.
    void Remember() override;
    // Turns (cell_col, cell_row) into the target pixel position and puts the piece back at
    // (cur_x, cur_y).
    void StartMove() override;
    // Moves (cur_x, cur_y) toward the target by glide_step_x, glide_step_y pixels, never beyond;
    // false once the piece stands on the target.
    bool Step() override;

    // The weights of the kind on the grid.
    static PlacementWeights GameWeights(GameKind kind, GridKind grid);

    // The rating's weights; unset, GameWeights of the game in play.
    std::optional<PlacementWeights> weights;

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
    // Scratch of the rating: the room of every empty cell.
    std::vector<int> rooms;
    // Places the piece with its root on the cell and tells whether it may stay there.
    bool TryCell(int col, int row);
};
