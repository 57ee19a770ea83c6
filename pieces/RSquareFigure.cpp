// Square-grid geometry: anchors, board formulas, move tests and link turning.
#include "pieces/RSquareFigure.h"

#include "rules/RGlass.h"

// Hands the four-slot link array to the base for its recursive walks.
RSquareFigure::RSquareFigure() : RFigure(links) {}

std::unique_ptr<RFigure> RSquareFigure::NewCell() const
{
    return std::make_unique<RSquareFigure>();
}

void RSquareFigure::TurnLinksLeft()
{
    // A four-way cycle through the saved Up link; each child then turns its own links, so the
    // whole subtree makes a quarter turn.
    auto up = std::move(links[Up]);
    links[Up] = std::move(links[Right]);
    links[Right] = std::move(links[Down]);
    links[Down] = std::move(links[Left]);
    links[Left] = std::move(up);
    for (auto& link : links)
        if (link)
            link->TurnLinksLeft();
}

void RSquareFigure::TurnLinksRight()
{
    // The same cycle run the other way, Up taking old Left.
    auto up = std::move(links[Up]);
    links[Up] = std::move(links[Left]);
    links[Left] = std::move(links[Down]);
    links[Down] = std::move(links[Right]);
    links[Right] = std::move(up);
    for (auto& link : links)
        if (link)
            link->TurnLinksRight();
}

int RSquareFigure::OriginX() const
{
    return glass ? glass->origin_x : 0;
}

int RSquareFigure::OriginY() const
{
    return glass ? glass->origin_y : 0;
}

void RSquareFigure::PlaceAt(int col, int row)
{
    // With origin (10, 20), col 2, row 3 gives x = 10 + 56 = 66, y = 20 + 84 = 104.
    x = OriginX() + kCellSize * col;
    y = OriginY() + kCellSize * row;
}

void RSquareFigure::PlaceAtCell(int col, int row)
{
    PlaceAt(col, row);
}

void RSquareFigure::Layout()
{
    const int d = Scaled(kCellSize);
    // Offsets in Up, Right, Down, Left order, one cell (14 pixels when Small) in each direction.
    const int dx[4] = {0, d, 0, -d};
    const int dy[4] = {-d, 0, d, 0};
    for (int i = 0; i < 4; ++i) {
        if (!links[i])
            continue;
        links[i]->x = x + dx[i];
        links[i]->y = y + dy[i];
        // Children first, so their bounds and boxes are ready for UpdateGridPosition and MergeBox.
        links[i]->Layout();
    }
    PlaceSprites(x, y, color, 7);
    UpdateGridPosition();
    MergeBox(x, y, x + d, y + d);
}

void RSquareFigure::UpdateGridPosition()
{
    // Inverse of PlaceAt: x = 66, y = 104 at origin (10, 20) gives col 2, row 3.
    col = (x - OriginX()) / kCellSize;
    row = (y - OriginY()) / kCellSize;
    UpdateBounds(true);
}

bool RSquareFigure::CanMoveDown() const
{
    // Phantom cells pass unchecked; every other cell needs the glass cell below to exist and be
    // empty, so both the bottom wall and filled cells stop the piece.
    return EveryCell(
        [this](const RFigure& cell) { return (cell.flags & Phantom) != 0 || FreeAt(cell.col, cell.row + 1); });
}

bool RSquareFigure::CanMoveLeft() const
{
    return EveryCell(
        [this](const RFigure& cell) { return (cell.flags & Phantom) != 0 || FreeAt(cell.col - 1, cell.row); });
}

bool RSquareFigure::CanMoveRight() const
{
    return EveryCell(
        [this](const RFigure& cell) { return (cell.flags & Phantom) != 0 || FreeAt(cell.col + 1, cell.row); });
}

void RSquareFigure::MoveDown()
{
    y += kCellSize;
}
void RSquareFigure::MoveUp()
{
    y -= kCellSize;
}
void RSquareFigure::MoveLeft()
{
    x -= kCellSize;
}
void RSquareFigure::MoveRight()
{
    x += kCellSize;
}

void RSquareFigure::RingCells(RFigure*& upper, RFigure*& lower) const
{
    // Up and Down slots, so the ring is the vertical line through the root after any turning.
    upper = links[Up].get();
    lower = links[Down].get();
}
