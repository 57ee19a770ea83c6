// The falling games' search: every orientation and every column reachable sideways, each dropped
// and rated by the height, bumpiness and holes of the stack left behind, the lines it removes and,
// in pictris, the picture cells it clears.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "control/RThinker.h"
#include "rules/Catalogue.h"

// The weights of a falling game's rating. The stack terms are counted on columns of rows (square,
// hexagon) or of half rows (triangle).
struct StackWeights {
    double depth = 0;       // per empty row over a column's top: rewarded
    double bumps = 0;       // per row of difference between neighbouring column tops
    double holes = 0;       // per empty cell under a column's top
    double covers = 0;      // per filled cell standing over an empty one in its column
    double tall = 0;        // per square of a column's height: tall columns block the sideways path
    double blocked = 0;     // per column the piece can no longer reach: on the hexagon and triangle grids
                            // it sinks as it moves sideways, so a tall column cuts off the side beyond
    double lines = 0;       // per removed line (line boards)
    double pictures = 0;    // per removed picture cell (pictris)
    double full_rows = 0;   // per square of a board row's filled cells: rows near full are rewarded
    double same_colour = 0; // columns: per pair of touching cells of one colour (a group in the making)
};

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
    // columns: 10000 per removed cell when any; otherwise the stack rating plus the removed lines
    // and picture cells by their weights.
    int Score() override;
    void Remember() override;
    void StartMove() override;
    // Turns best_turns times, then moves sideways until x reaches best_x or is blocked.
    bool Step() override;

    // Number of orientations a piece goes through: 3 colour orders in columns, 6 on the hexagon
    // and triangle grids, 4 on the square grid.
    static int OrientationCount();
    // The stack rating of a board by the weights: depth E - bumps B - holes H - covers C - tall
    // T - blocked K + full_rows R,
    // truncated.
    int RateStack() const;
    // The weights of a kind on a grid: the square grid's make a flat stack; the hexagon and
    // triangle grids' (whose lines are zig-zags that a piece rarely fills in one go) also keep the
    // middle low and reward lines.
    static StackWeights GameWeights(GameKind kind, GridKind grid);

    // The rating's weights; unset, GameWeights of the game in play.
    std::optional<StackWeights> weights;

    std::unique_ptr<RFigure> clone; // the candidate
    bool scan_right = false;
    int32_t turns = 0;
    int32_t best_x = 0;
    int32_t best_turns = 0;
    int32_t total = 0;
    int32_t pictures_removed = 0; // pictris: picture cells the candidate clears

private:
    // The orientation count of the running search.
    int orientations = 4;
    // The board columns and the lowest row of the piece where the search begins (its entry); -1
    // before any search: nothing is cut off.
    int entry_first = -1;
    int entry_last = -1;
    int entry_bottom = 0;
    // Pictris: picture cells on the board as Begin found it.
    int picture_cells = 0;
    // The triangle grid's columns rearranged by height, reused between calls.
    mutable std::vector<uint8_t> height_grid;
};
