// Triangle-grid geometry: the lattice, the mapping to glass cells, move tests and link renumbering.
#include "pieces/RTriangleFigure.h"

#include <string>

#include "data/OConfig.h"
#include "rules/RGlass.h"

namespace {

// Always in 0..m - 1 for positive m, unlike %, so rotation - 1 from 0 gives 5 and negative columns
// map correctly.
int Mod(int n, int m)
{
    return ((n % m) + m) % m;
}

// Turns a test into 0 or 1 for the anchor offsets in PlaceAtCell.
int Is(bool condition)
{
    return condition ? 1 : 0;
}

} // namespace

RTriangleFigure::RTriangleFigure() : RFigure(links) {}

std::unique_ptr<RFigure> RTriangleFigure::Clone() const
{
    auto copy = RFigure::Clone();
    // Rotation belongs only to this class, so the base clone leaves it and it is copied onto the
    // root here.
    if (copy)
        static_cast<RTriangleFigure&>(*copy).rotation = rotation;
    return copy;
}

std::unique_ptr<RFigure> RTriangleFigure::NewCell() const
{
    return std::make_unique<RTriangleFigure>();
}

void RTriangleFigure::SetGlass(RGlass* new_glass)
{
    glass = new_glass;
    screen = new_glass ? new_glass->screen : nullptr;
    // Turns are (rotation mod 6 + 1) / 2: rotation 0 gives none, 1 and 2 one, 3 and 4 two, 5
    // three, which brings the three slots back to where they started.
    const int turns = (Mod(rotation, 6) + 1) / 2;
    for (int t = 0; t < turns; ++t) {
        auto first = std::move(links[0]);
        links[0] = std::move(links[1]);
        links[1] = std::move(links[2]);
        // Each turn makes slot 0 take old slot 1, slot 1 old slot 2 and slot 2 old slot 0.
        links[2] = std::move(first);
    }
    for (int i = 0; i < 3; ++i) {
        if (!links[i])
            continue;
        auto& child = static_cast<RTriangleFigure&>(*links[i]);
        // Child in slot i gets rotation + 2i + 1 mod 6, the rule Layout also uses, then is
        // renumbered by its own SetGlass; a root at rotation 2 gives its slot 1 child rotation 5.
        child.rotation = Mod(rotation + 2 * i + 1, 6);
        child.SetGlass(new_glass);
    }
}

void RTriangleFigure::TurnLinksLeft()
{
    rotation = Mod(rotation - 1, 6);
}

void RTriangleFigure::TurnLinksRight()
{
    rotation = Mod(rotation + 1, 6);
}

int RTriangleFigure::OriginX() const
{
    return glass ? glass->origin_x : 0;
}

int RTriangleFigure::OriginY() const
{
    return glass ? glass->origin_y : 0;
}

void RTriangleFigure::CornerOffset(int k, int& dx, int& dy)
{
    // P(0)..P(5) clockwise from straight up: two lattice rows (40 pixels) up or down, or one
    // lattice column (32) across with one row (20) up or down; k is wrapped into 0..5.
    static constexpr int kOffsets[6][2] = {{0, -40}, {32, -20}, {32, 20}, {0, 40}, {-32, 20}, {-32, -20}};
    const int i = Mod(k, 6);
    dx = kOffsets[i][0];
    dy = kOffsets[i][1];
}

void RTriangleFigure::BoxOrigin(int r, int& dx, int& dy)
{
    // Top-left corner of the 32 by 40 box per rotation; rotations 0..2 lie right of the anchor (dx
    // 0), 3..5 left of it (dx -32).
    static constexpr int kOrigins[6][2] = {{0, -40}, {0, -20}, {0, 0}, {-32, 0}, {-32, -20}, {-32, -40}};
    const int i = Mod(r, 6);
    dx = kOrigins[i][0];
    dy = kOrigins[i][1];
}

void RTriangleFigure::PlaceAt(int i, int j)
{
    // j counts lattice rows of 20 pixels, half a triangle side, so vertically adjacent corner
    // points of one column are j and j + 2.
    x = OriginX() + kLatticeDx * i;
    y = OriginY() + kLatticeDy * j;
}

void RTriangleFigure::PlaceAtCell(int c, int r)
{
    // h = c / 2 is the lattice column, m = c mod 4 the triangle's place in the repeating column
    // pattern, and rotations 3..5 anchor one lattice column further right; rotation 0, cell (4, 1)
    // gives m 0, h 2, PlaceAt(2, 4).
    const int m = Mod(c, 4);
    const int h = c / 2;
    switch (Mod(rotation, 6)) {
    case 0: PlaceAt(h, 2 * r + 2 - Is(m == 2)); break;
    case 1: PlaceAt(h, 2 * r + Is(m == 3)); break;
    case 2: PlaceAt(h, 2 * r - Is(m == 2)); break;
    case 3: PlaceAt(h + 1, 2 * r - Is(m == 1)); break;
    case 4: PlaceAt(h + 1, 2 * r + Is(m == 0)); break;
    default: PlaceAt(h + 1, 2 * r + 2 - Is(m == 1)); break;
    }
}

void RTriangleFigure::Layout()
{
    const int r = Mod(rotation, 6);
    // Slot 0 lies across the side opposite the anchor, slot 1 across A..P(r+1), slot 2 across A..P(r).
    const int corner[3] = {r, r + 1, -1};
    for (int i = 0; i < 3; ++i) {
        if (!links[i])
            continue;
        auto& child = static_cast<RTriangleFigure&>(*links[i]);
        int dx = 0;
        int dy = 0;
        // Slot 2 (corner -1) keeps this cell's anchor, since the neighbour across a side through
        // the anchor shares that point; slots 0 and 1 anchor at P(r) and P(r + 1), so at r 0 the
        // slot 1 child sits at (+32, -20) with rotation 3.
        if (corner[i] >= 0)
            CornerOffset(corner[i], dx, dy);
        child.x = x + Scaled(dx);
        child.y = y + Scaled(dy);
        child.rotation = Mod(r + 2 * i + 1, 6);
        child.Layout();
    }
    // Runs after the children so the merged row and column bounds cover the laid-out subtree.
    UpdateGridPosition();
    int bx = 0;
    int by = 0;
    BoxOrigin(r, bx, by);
    const int ox = x + Scaled(bx);
    const int oy = y + Scaled(by);
    // Left-pointing triangles use the second half of the template's animations.
    const bool left_pointing = r % 2 != 0;
    // Without a sprite or shadow the half offset is 0 and the first animations are used.
    const int sprite_half = left_pointing && sprite ? sprite->animation_count / 2 : 0;
    const int shadow_half = left_pointing && shadow ? shadow->animation_count / 2 : 0;
    PlaceSprites(ox, oy, color + sprite_half, 7 + shadow_half);
    // The box is one lattice column wide and two lattice rows, one triangle side, tall from the
    // drawing origin.
    MergeBox(ox, oy, ox + Scaled(kLatticeDx), oy + Scaled(2 * kLatticeDy));
}

void RTriangleFigure::UpdateGridPosition()
{
    // Anchor lattice row f and column g are shifted per rotation to one reference corner; even
    // rotations then use glass column 2g and odd ones 2g + 1. Rotation 3 anchored at (3, 1) shifts
    // to f 2, g 2, giving col 5, row 1.
    int f = (y - OriginY()) / kLatticeDy;
    int g = (x - OriginX()) / kLatticeDx;
    const int r = Mod(rotation, 6);
    switch (r) {
    case 2: f += 2; break;
    case 3:
    case 4:
        f += 1;
        g -= 1;
        break;
    case 5:
        f -= 1;
        g -= 1;
        break;
    default: break;
    }
    const bool even = r % 2 == 0;
    // At f 0 an even rotation would truncate (0 - 1) / 2 to row 0, so it is handled as off the
    // lattice along with negative f or g.
    if (g < 0 || f < 0 || (f == 0 && even)) {
        col = row = -1;
        UpdateBounds(false);
        return;
    }
    col = even ? 2 * g : 2 * g + 1;
    row = even ? (f - 1) / 2 : f / 2;
    UpdateBounds(true);
}

bool RTriangleFigure::CanMoveDown() const
{
    // Besides the cell straight below, c mod 4 picks the neighbouring triangle the cell passes on
    // the way down: the next column right or left, in the row below or the same row.
    return EveryCell([this](const RFigure& cell) {
        const int c = cell.col;
        const int a = cell.row;
        if (!FreeAt(c, a + 1))
            return false;
        switch (Mod(c, 4)) {
        case 0: return FreeAt(c + 1, a + 1);
        case 1: return FreeAt(c - 1, a);
        case 2: return FreeAt(c + 1, a);
        default: return FreeAt(c - 1, a + 1);
        }
    });
}

bool RTriangleFigure::CanMoveLeft() const
{
    // A sideways step is two glass columns: target c - 2, one row lower for columns 0 and 3 mod 4,
    // and the triangle c - 1 passed on the way must be free too; col 4, row 1 checks (2, 2) and
    // (3, 1).
    return EveryCell([this](const RFigure& cell) {
        const int c = cell.col;
        const int a = cell.row;
        const int m = Mod(c, 4);
        const int t = (m == 0 || m == 3) ? a + 1 : a;
        return FreeAt(c - 2, t) && FreeAt(c - 1, a + Is(m == 3));
    });
}

bool RTriangleFigure::CanMoveRight() const
{
    // Mirror of CanMoveLeft: target c + 2, and the passed triangle c + 1 is one row lower only for
    // columns 0 mod 4.
    return EveryCell([this](const RFigure& cell) {
        const int c = cell.col;
        const int a = cell.row;
        const int m = Mod(c, 4);
        const int t = (m == 0 || m == 3) ? a + 1 : a;
        return FreeAt(c + 2, t) && FreeAt(c + 1, a + Is(m == 0));
    });
}

void RTriangleFigure::MoveDown()
{
    // Two lattice rows keep each cell's rotation and glass column and add one to its row.
    y += 2 * kLatticeDy;
}
void RTriangleFigure::MoveUp()
{
    y -= 2 * kLatticeDy;
}

void RTriangleFigure::MoveLeft()
{
    // One lattice column left, so each glass column falls by 2, plus one lattice row down along
    // the triangle strip.
    x -= kLatticeDx;
    y += kLatticeDy;
}

void RTriangleFigure::MoveRight()
{
    x += kLatticeDx;
    y += kLatticeDy;
}

void RTriangleFigure::RingCells(RFigure*& upper, RFigure*& lower) const
{
    // Only rotations 0 and 1 have ring cells; any other rotation leaves both null, which LinkRing
    // reports as false.
    upper = nullptr;
    lower = nullptr;
    if (rotation == 0) {
        upper = links[0].get();
        lower = links[1].get();
    } else if (rotation == 1) {
        upper = links[2].get();
        lower = links[1].get();
    }
}

void RTriangleFigure::SaveExtra(OConfig& config, const char* prefix) const
{
    config.SetInt(std::string(prefix) + ".rotation", rotation);
}

bool RTriangleFigure::LoadExtra(OConfig& config, const char* prefix)
{
    const int read = config.GetInt(std::string(prefix) + ".rotation", rotation);
    // An out-of-range value is refused and rotation stays as it was.
    if (read < 0 || read > 5)
        return false;
    rotation = read;
    return true;
}

int RTriangleFigure::LevelSide() const
{
    // Rotations 3..5 lie left of the anchor (BoxOrigin dx -32), so a blocked cell level with the
    // reference counts as left (1); 0..2 count as right (2).
    return rotation >= 3 ? 1 : 2;
}
