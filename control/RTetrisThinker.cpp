// Candidates, drop play-out, the stack rating and the demo's glide for the falling games.
#include "control/RTetrisThinker.h"

#include <algorithm>
#include <cstdlib>

#include "pieces/RFigure.h"
#include "rules/Catalogue.h"
#include "rules/RGlass.h"

namespace {

// The square grid's weights for every kind: empty depth rewarded, bumpiness and holes punished; a
// line shows in the depth it gives back.
constexpr StackWeights kSquareWeights{3.166, 17.186, 70.898, 0, 0, 0, 0, 0};
// The other grids' weights were found by playing each demo headless from several fixed seeds and
// keeping the weights that lost the fewest games (bench/demo_soak.cpp shows the result). A piece
// sinks as it moves sideways there, so tall columns and columns that cut the sides off cost; lines
// are rewarded outright. Pictris starts on a picture full of holes, columns needs like colours
// together: each has weights of its own.
// Hexagon tetris also rewards rows near full a little (over six seeds it lost 14 games instead of 16).
constexpr StackWeights kHexagonWeights{9.452, 15.565, 70.898, 3.836, 0, 2.099, 28.107, 0, 0.122, 0};
constexpr StackWeights kHexagonPictureWeights{3.166, 17.186, 120, 10, 3, 0, 0, 0};
constexpr StackWeights kTriangleWeights{0.89, 15.708, 194.937, 16.711, 0.827, 83.927, 40.189, 0, 0, 0};
constexpr StackWeights kTrianglePictureWeights{3.116, 9.55, 182.25, 0, 0.993, 2.573, 4.171, 100.963, 0, 3.803};
constexpr StackWeights kTriangleColumnsWeights{3.166, 17.186, 120, 10, 3, 0, 0, 0, 0, 20};

// The most columns a board has in the rating (the square grid's 10).
constexpr int kMaxColumns = 16;

// Where the search's piece stands and how its sideways path falls, in the rating's columns and rows.
struct EntryPath {
    int first = -1; // the piece's columns
    int last = -1;
    long bottom = 0;      // rows from the top of the well down to the piece's lowest cell
    long fall_halves = 0; // half rows the piece sinks per column it moves sideways
};

// Sums over the columns of a grid whose cell (column c, row r) is filled when filled(c, r).
struct StackSums {
    long empty = 0;   // E
    long bumps = 0;   // B
    long holes = 0;   // H
    long covers = 0;  // C
    long tall = 0;    // T
    long blocked = 0; // columns the entering piece can no longer reach
};

// Whether a column whose top is `depth` rows down stops the piece `distance` columns from it.
bool Blocks(long depth, int distance, const EntryPath& path)
{
    return 2 * depth < 2 * path.bottom + distance * path.fall_halves;
}

template <typename Filled>
StackSums SumColumns(int columns, int rows, const EntryPath& path, const Filled& filled)
{
    StackSums sums;
    long previous = 0;
    long depths[kMaxColumns] = {};
    columns = std::min(columns, kMaxColumns);
    for (int c = 0; c < columns; ++c) {
        int r = 0;
        while (r < rows && !filled(c, r))
            ++r;
        const long depth = r;
        long holes = 0;
        long above = 0; // filled cells met so far in this column
        for (; r < rows; ++r) {
            if (filled(c, r)) {
                ++above;
            } else {
                ++holes;
                sums.covers += above;
            }
        }
        sums.empty += depth;
        sums.tall += (rows - depth) * (rows - depth);
        depths[c] = depth;
        if (c > 0)
            sums.bumps += std::labs(depth - previous);
        sums.holes += holes;
        previous = depth;
    }
    // The piece moves sideways before it drops: the first column on each side that it cannot pass
    // cuts off itself and everything beyond it.
    if (path.first >= 0) {
        for (int c = std::min(path.first, columns) - 1; c >= 0; --c) {
            if (Blocks(depths[c], path.first - c, path)) {
                sums.blocked += c + 1;
                break;
            }
        }
        for (int c = std::max(path.last + 1, 0); c < columns; ++c) {
            if (Blocks(depths[c], c - path.last, path)) {
                sums.blocked += columns - c;
                break;
            }
        }
    }
    return sums;
}

// Pairs of touching cells of one colour in the visible rows, each counted once by the grid's
// touching rule (the colour boards' own): the right neighbour and the lower ones (square: below;
// hexagon: below and, from even columns, both lower diagonals; triangle: below a point-down cell).
long SameColourPairs(const RGlass& glass, GridKind grid)
{
    long pairs = 0;
    const auto same = [&glass](int colour, int r, int c) {
        return r < glass.height && c >= 0 && c < glass.width && (glass.Cell(r, c) & kCellColorMask) == colour;
    };
    for (int r = kHiddenRows; r < glass.height; ++r) {
        for (int c = 0; c < glass.width; ++c) {
            const int colour = glass.Cell(r, c) & kCellColorMask;
            if (colour == 0)
                continue;
            pairs += same(colour, r, c + 1) ? 1 : 0;
            switch (grid) {
            case GridKind::Square: pairs += same(colour, r + 1, c) ? 1 : 0; break;
            case GridKind::Hexagon:
                pairs += same(colour, r + 1, c) ? 1 : 0;
                if (c % 2 == 0)
                    pairs += (same(colour, r + 1, c - 1) ? 1 : 0) + (same(colour, r + 1, c + 1) ? 1 : 0);
                break;
            case GridKind::Triangle:
                if (c % 4 == 0)
                    pairs += same(colour, r + 1, c + 1) ? 1 : 0;
                else if (c % 4 == 3)
                    pairs += same(colour, r + 1, c - 1) ? 1 : 0;
                break;
            }
        }
    }
    return pairs;
}

// Pictris: the cells of the picture, that is every cell not of the pieces' colour.
int CountPictureCells(const RGlass& glass)
{
    int count = 0;
    for (uint8_t cell : glass.area) {
        const int color = cell & kCellColorMask;
        count += color != 0 && color != pictris_color ? 1 : 0;
    }
    return count;
}

std::unique_ptr<RFigure> LaidOutClone(const RFigure& piece)
{
    auto copy = piece.Clone();
    copy->Layout();
    return copy;
}

} // namespace

RTetrisThinker::RTetrisThinker() = default;

RTetrisThinker::~RTetrisThinker() = default;

int RTetrisThinker::OrientationCount()
{
    if (current_kind == GameKind::Columns)
        return 3;
    switch (current_grid) {
    case GridKind::Square: return 4;
    case GridKind::Hexagon: return 6;
    case GridKind::Triangle: return 6;
    }
    return 4;
}

void RTetrisThinker::Begin()
{
    RThinker::Begin();
    orientations = OrientationCount();
    best_turns = 0;
    scan_right = false;
    turns = 0;
    clone.reset();
    if (!figure || !glass) {
        no_candidate = true;
        return;
    }
    best_x = figure->x;
    entry_first = figure->min_col;
    entry_last = figure->max_col;
    entry_bottom = figure->max_row;
    clone = LaidOutClone(*figure);
    picture_cells = current_kind == GameKind::Pictris ? CountPictureCells(*glass) : 0;
}

bool RTetrisThinker::Next()
{
    if (!clone || turns >= orientations)
        return false;
    if (!scan_right) {
        if (clone->CanMoveLeft()) {
            clone->MoveLeft();
            clone->Layout();
            return true;
        }
        scan_right = true;
        clone = LaidOutClone(*figure);
    }
    if (clone->CanMoveRight()) {
        clone->MoveRight();
        clone->Layout();
        return true;
    }
    scan_right = false;
    clone.reset();
    // A blocked turn still counts: n turns in all bring the piece back to where it began.
    figure->RotateLeft();
    figure->Layout();
    clone = LaidOutClone(*figure);
    ++turns;
    return turns < orientations;
}

void RTetrisThinker::Evaluate()
{
    total = 0;
    pictures_removed = 0;
    if (!clone)
        return;
    const int start_x = clone->x;
    const int start_y = clone->y;
    while (clone->CanMoveDown()) {
        clone->MoveDown();
        clone->Layout();
    }
    if (clone->Fits()) {
        clone->Imprint();
        glass->Draw();
        total = PlayOutRemovals();
        if (current_kind == GameKind::Pictris && total > 0)
            pictures_removed = picture_cells - CountPictureCells(*glass);
    }
    clone->x = start_x;
    clone->y = start_y;
    clone->Layout();
}

int RTetrisThinker::Score()
{
    if (current_kind == GameKind::Columns && total > 0)
        return total * 10000;
    const StackWeights w = weights.value_or(GameWeights(current_kind, current_grid));
    double bonus = 0;
    if (!IsColorKind(current_kind))
        bonus += w.lines * total + w.pictures * pictures_removed;
    return RateStack() + static_cast<int>(bonus);
}

StackWeights RTetrisThinker::GameWeights(GameKind kind, GridKind grid)
{
    switch (grid) {
    case GridKind::Square: return kSquareWeights;
    case GridKind::Hexagon:
        if (kind == GameKind::Columns || kind == GameKind::Pentix)
            return kSquareWeights;
        return kind == GameKind::Pictris ? kHexagonPictureWeights : kHexagonWeights;
    case GridKind::Triangle:
        if (kind == GameKind::Columns)
            return kTriangleColumnsWeights;
        return kind == GameKind::Pictris ? kTrianglePictureWeights : kTriangleWeights;
    }
    return kSquareWeights;
}

int RTetrisThinker::RateStack() const
{
    if (!glass)
        return 0;
    const int visible_rows = glass->height - kHiddenRows;
    if (visible_rows <= 0 || glass->width <= 0)
        return 0;
    StackSums sums;
    if (current_grid == GridKind::Triangle) {
        // Two triangles share each lattice column; half-row steps put them in height order.
        const int columns = glass->width / 2;
        const int rows = 2 * visible_rows;
        height_grid.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
        for (int i = 0; i < 2 * columns; ++i) {
            const bool raised = i % 4 == 1 || i % 4 == 2;
            for (int j = kHiddenRows; j < glass->height; ++j) {
                const int r = 2 * j - 2 * kHiddenRows + (raised ? 0 : 1);
                height_grid[static_cast<size_t>(r * columns + i / 2)] = glass->Cell(j, i);
            }
        }
        const EntryPath path{entry_first / 2, entry_last / 2, 2L * (entry_bottom - kHiddenRows + 1), 2};
        sums = SumColumns(columns, rows, path,
                          [&](int c, int r) { return height_grid[static_cast<size_t>(r * columns + c)] != 0; });
    } else {
        const EntryPath path{entry_first, entry_last, entry_bottom - kHiddenRows + 1,
                             current_grid == GridKind::Hexagon ? 1 : 0};
        sums = SumColumns(glass->width, visible_rows, path,
                          [&](int c, int r) { return glass->Cell(r + kHiddenRows, c) != 0; });
    }
    const StackWeights w = weights.value_or(GameWeights(current_kind, current_grid));
    long rows_filled = 0; // R
    if (w.full_rows != 0) {
        for (int r = kHiddenRows; r < glass->height; ++r) {
            long filled = 0;
            for (int c = 0; c < glass->width; ++c)
                filled += glass->Cell(r, c) != 0 ? 1 : 0;
            rows_filled += filled * filled;
        }
    }
    const long pairs = w.same_colour != 0 ? SameColourPairs(*glass, current_grid) : 0;
    const double score = w.same_colour * static_cast<double>(pairs) + w.full_rows * static_cast<double>(rows_filled) +
                         w.depth * static_cast<double>(sums.empty) - w.bumps * static_cast<double>(sums.bumps) -
                         w.holes * static_cast<double>(sums.holes) - w.covers * static_cast<double>(sums.covers) -
                         w.tall * static_cast<double>(sums.tall) - w.blocked * static_cast<double>(sums.blocked);
    return static_cast<int>(score);
}

void RTetrisThinker::Remember()
{
    if (!clone)
        return;
    best_x = clone->x;
    best_turns = turns;
}

void RTetrisThinker::StartMove()
{
    turns = 0;
    if (!figure)
        return;
    scan_right = best_x >= figure->x;
}

bool RTetrisThinker::Step()
{
    if (!figure)
        return false;
    if (turns < best_turns) {
        ++turns;
        figure->RotateLeft();
        figure->Layout();
        return true;
    }
    if (!scan_right && figure->x > best_x) {
        if (!figure->CanMoveLeft())
            return false;
        figure->MoveLeft();
        figure->Layout();
        return true;
    }
    if (scan_right && figure->x < best_x) {
        if (!figure->CanMoveRight())
            return false;
        figure->MoveRight();
        figure->Layout();
        return true;
    }
    return false;
}
