// Hexagon-grid geometry: anchors, board formulas, move tests, link turning and the colour rule.
#include "pieces/RHexagonFigure.h"

#include "data/Random.h"
#include "rules/RGlass.h"

namespace {

// Uses n % 2 != 0 rather than == 1, so a negative odd column, where % yields -1, still counts as
// odd.
bool IsOdd(int n)
{
    return n % 2 != 0;
}

// Row of a cell's lower neighbour in the next column left or right.
int LowerSideRow(const RFigure& cell)
{
    // Odd columns sit half a cell higher, so an odd column's lower side neighbour keeps the same
    // row number while an even column's lies one row down; col 3, row 4 gives 4, col 2, row 4
    // gives 5.
    return IsOdd(cell.col) ? cell.row : cell.row + 1;
}

} // namespace

// Hands the six-slot link array to the base, so the base's recursive walks visit these slots.
RHexagonFigure::RHexagonFigure() : RFigure(links) {}

void RHexagonFigure::RandomizeColors()
{
    // The root draws first; each linked subtree is then redrawn whole until its own root differs
    // from this cell, so two cells joined by one link differ in colour, except that after
    // kMaxColorRedraws tries the last draw is kept even if equal.
    color = 1 + Rand() % 6;
    for (auto& link : links) {
        if (!link)
            continue;
        int tries = 0;
        do {
            link->RandomizeColors();
        } while (link->color == color && ++tries < kMaxColorRedraws);
    }
}

std::unique_ptr<RFigure> RHexagonFigure::NewCell() const
{
    return std::make_unique<RHexagonFigure>();
}

void RHexagonFigure::TurnLinksLeft()
{
    // Slot k takes old slot k + 1 and slot 5 takes old slot 0; each child then renumbers its own
    // links the same way, so the whole subtree turns.
    auto first = std::move(links[0]);
    for (int k = 0; k < 5; ++k)
        links[k] = std::move(links[k + 1]);
    links[5] = std::move(first);
    for (auto& link : links)
        if (link)
            link->TurnLinksLeft();
}

void RHexagonFigure::TurnLinksRight()
{
    // Mirror of TurnLinksLeft: slot k takes old slot k - 1 and slot 0 takes old slot 5.
    auto last = std::move(links[5]);
    for (int k = 5; k > 0; --k)
        links[k] = std::move(links[k - 1]);
    links[0] = std::move(last);
    for (auto& link : links)
        if (link)
            link->TurnLinksRight();
}

int RHexagonFigure::OriginX() const
{
    return glass ? glass->origin_x : 0;
}

int RHexagonFigure::OriginY() const
{
    return glass ? glass->origin_y : 0;
}

void RHexagonFigure::PlaceAt(int col, int row)
{
    x = OriginX() + kColumnStep * col;
    // Odd columns are lifted half a cell: col 1, row 2 gives x = origin + 30, y = origin + 72 - 18
    // = origin + 54.
    y = OriginY() + kCellHeight * row - (IsOdd(col) ? kCellHeight / 2 : 0);
}

void RHexagonFigure::PlaceAtCell(int col, int row)
{
    PlaceAt(col, row);
}

void RHexagonFigure::Layout()
{
    const int h = Scaled(kCellHeight);
    const int half = Scaled(kCellHeight / 2);
    const int step = Scaled(kColumnStep);
    // Offsets clockwise from Up: straight up and down by a cell height, the four diagonal slots
    // one column step across and half a height up or down, all halved when Small.
    const int dx[6] = {0, step, step, 0, -step, -step};
    const int dy[6] = {-h, -half, half, h, half, -half};
    for (int i = 0; i < 6; ++i) {
        if (!links[i])
            continue;
        links[i]->x = x + dx[i];
        links[i]->y = y + dy[i];
        // Children are laid out before this cell, so their grid bounds and pixel boxes exist when
        // UpdateGridPosition and MergeBox merge them below.
        links[i]->Layout();
    }
    PlaceSprites(x, y, color, 7);
    UpdateGridPosition();
    MergeBox(x, y, x + Scaled(kCellWidth), y + h);
}

void RHexagonFigure::UpdateGridPosition()
{
    // Inverse of PlaceAt: the column comes from x, then the odd-column lift is added back before
    // dividing; x = origin + 30, y = origin + 54 gives col 1, row (54 + 18) / 36 = 2.
    col = (x - OriginX()) / kColumnStep;
    row = (y - OriginY() + (IsOdd(col) ? kCellHeight / 2 : 0)) / kCellHeight;
    UpdateBounds(true);
}

bool RHexagonFigure::CanMoveDown() const
{
    return EveryCell([this](const RFigure& cell) { return FreeAt(cell.col, cell.row + 1); });
}

bool RHexagonFigure::CanMoveLeft() const
{
    return EveryCell([this](const RFigure& cell) {
        const int t = LowerSideRow(cell);
        const int c = cell.col - 1;
        // Without a glass, with the target row below the glass, or at the left edge the move is
        // refused; a target row above the glass (t < 0) counts as free.
        if (!glass || t >= glass->height || cell.col < 1 || c >= glass->width)
            return false;
        return t < 0 || FreeAt(c, t);
    });
}

bool RHexagonFigure::CanMoveRight() const
{
    return EveryCell([this](const RFigure& cell) {
        const int t = LowerSideRow(cell);
        const int c = cell.col + 1;
        if (!glass || t >= glass->height || cell.col >= glass->width - 1 || c < 0)
            return false;
        return t < 0 || FreeAt(c, t);
    });
}

void RHexagonFigure::MoveDown()
{
    y += kCellHeight;
}
void RHexagonFigure::MoveUp()
{
    y -= kCellHeight;
}

void RHexagonFigure::MoveLeft()
{
    // The lower-left neighbour lies one column step left and half a cell down, the same neighbour
    // LowerSideRow tests.
    x -= kColumnStep;
    y += kCellHeight / 2;
}

void RHexagonFigure::MoveRight()
{
    x += kColumnStep;
    y += kCellHeight / 2;
}

void RHexagonFigure::RingCells(RFigure*& upper, RFigure*& lower) const
{
    // The ring is the vertical line through the root: whatever cells the Up and Down slots hold at
    // the time.
    upper = links[Up].get();
    lower = links[Down].get();
}
