// The grid-independent half of a piece: recursion over the links, colours, sprites, turning,
// collisions and the saved-game keys.
#include "pieces/RFigure.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/OConfig.h"
#include "data/Random.h"
#include "rules/RGlass.h"
#include "ui/OClip.h"
#include "ui/OEngine.h"

namespace {

// Builds a child's key prefix from its parent's. Example: prefix "" and slot 2 give ".ch2", and
// that child's slot 1 gives ".ch2.ch1".
std::string LinkPrefix(const char* prefix, size_t slot)
{
    return std::string(prefix) + ".ch" + std::to_string(slot);
}

std::string Key(const char* prefix, const char* name)
{
    return std::string(prefix) + "." + name;
}

// Six slots is the most any grid has; a key for a slot beyond the receiver's means another grid.
constexpr size_t kMostLinkSlots = 6;

} // namespace

// The span views slot storage supplied by the caller; the base cell never decides how many slots
// there are.
RFigure::RFigure(std::span<std::unique_ptr<RFigure>> links) : links_view(links) {}

RFigure::~RFigure() = default;

// A non-negative mask sets its bits, and a negative mask is ANDed, so SetFlags(~Phantom) clears
// Phantom. Either way it applies to the whole tree.
void RFigure::SetFlags(int mask)
{
    if (mask >= 0)
        flags |= static_cast<uint32_t>(mask);
    else
        flags &= static_cast<uint32_t>(mask);
    for (auto& link : Links())
        if (link)
            link->SetFlags(mask);
}

void RFigure::SetColor(int new_color)
{
    color = new_color;
    for (auto& link : Links())
        if (link)
            link->SetColor(new_color);
}

void RFigure::RandomizeColors()
{
    // One draw per cell, in preorder (this cell, then each link in slot order), giving colours
    // 1..6.
    color = 1 + Rand() % 6;
    for (auto& link : Links())
        if (link)
            link->RandomizeColors();
}

// The base NewCell answers null, so a cell of the base class cannot be cloned; only cells whose
// NewCell makes a cell get a copy.
std::unique_ptr<RFigure> RFigure::Clone() const
{
    auto copy = NewCell();
    if (copy)
        CopyTreeInto(*copy);
    return copy;
}

// Copies position, board, flags and colour down the tree. Sprites, shadows, ring pointers and
// bounds are not copied, so a clone shows nothing and has no colour ring.
void RFigure::CopyTreeInto(RFigure& copy) const
{
    copy.screen = screen;
    copy.glass = glass;
    copy.col = col;
    copy.row = row;
    copy.x = x;
    copy.y = y;
    copy.flags = flags;
    copy.color = color;
    auto from = Links();
    auto to = copy.Links();
    // Only slots present in both cells are copied.
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i])
            to[i] = from[i]->Clone();
}

std::unique_ptr<RFigure> RFigure::NewCell() const
{
    return nullptr;
}

void RFigure::SetGlass(RGlass* new_glass)
{
    glass = new_glass;
    screen = new_glass ? new_glass->screen : nullptr;
    for (auto& link : Links())
        if (link)
            link->SetGlass(new_glass);
}

void RFigure::RemoveSprites()
{
    // Clips are deleted only through a screen, yet the pointers are cleared even without one.
    if (screen) {
        if (sprite)
            screen->DeleteClip(sprite);
        if (shadow)
            screen->DeleteClip(shadow);
    }
    sprite = nullptr;
    shadow = nullptr;
    for (auto& link : Links())
        if (link)
            link->RemoveSprites();
}

void RFigure::CreateSprites(const OClip* cell_template)
{
    // Old clips are removed first, so calling this again never leaves two sprites on a cell.
    RemoveSprites();
    // The screen takes only clips with frames; anything else would be left without an owner.
    const bool can_show = screen && cell_template && !cell_template->IsEmpty();
    // Phantom cells get no clips, but the loop below still gives their links sprites.
    if (can_show && (flags & Phantom) == 0) {
        sprite = new OClip(cell_template);
        sprite->halted = true;
        sprite->z = IsSmall() ? -10.0 : 2.0;
        screen->AddClip(sprite);
        // Colour 8 is drawn half translucent and gets no shadow. Every other colour gets a shadow
        // set half a unit above its sprite in z.
        if (color == 8) {
            sprite->SetTranslucencyAll(128);
        } else {
            shadow = new OClip(cell_template);
            shadow->z = IsSmall() ? -9.5 : 2.5;
            shadow->SetTranslucencyAll(128);
            shadow->SetFrame(0, 7);
            shadow->halted = true;
            screen->AddClip(shadow);
        }
    }
    for (auto& link : Links())
        if (link)
            link->CreateSprites(cell_template);
}

void RFigure::TurnLinksLeft() {}
void RFigure::TurnLinksRight() {}
void RFigure::PlaceAt(int, int) {}
void RFigure::PlaceAtCell(int, int) {}
void RFigure::Layout() {}
void RFigure::UpdateGridPosition() {}

// Stores the low byte of each real cell's colour into the board. Phantom cells and cells off the
// board are skipped.
void RFigure::Imprint()
{
    if ((flags & Phantom) == 0 && InsideGlass(col, row))
        glass->Cell(row, col) = static_cast<uint8_t>(color & 0xFF);
    for (auto& link : Links())
        if (link)
            link->Imprint();
}

// A piece fits when none of its cells is blocked. Itself as the reference only decides which side
// bits are set.
bool RFigure::Fits() const
{
    return Collisions(*this) == 0;
}

// The base cell cannot move: every CanMove answers false and every Move does nothing.
bool RFigure::CanMoveDown() const
{
    return false;
}
void RFigure::MoveDown() {}
bool RFigure::CanMoveLeft() const
{
    return false;
}
void RFigure::MoveLeft() {}
bool RFigure::CanMoveRight() const
{
    return false;
}
void RFigure::MoveRight() {}
bool RFigure::CanMoveUp() const
{
    return false;
}
void RFigure::MoveUp() {}

bool RFigure::RotateLeft()
{
    return Turn(true);
}

bool RFigure::RotateRight()
{
    return Turn(false);
}

// A ColorCycle piece turns by rotating its colours, which always succeeds. Any other piece is
// turned on a clone and checked for collisions, and only a clone that ends up clear is applied.
bool RFigure::Turn(bool counter_clockwise)
{
    if (flags & FixedOrientation)
        return false;
    if (flags & ColorCycle) {
        CycleColors(counter_clockwise);
        return true;
    }
    if (!glass)
        return false;
    auto clone = Clone();
    if (!clone)
        return false;
    if (counter_clockwise)
        clone->TurnLinksLeft();
    else
        clone->TurnLinksRight();
    clone->Layout();
    int k = clone->Collisions(*clone);
    // A correction never needs more moves than the glass has columns; the cap only guards
    // against a piece that starts far off the glass.
    int moves_left = 2 * glass->width + 8;
    // Bit 1 means a blocked cell lies left of the root's x, so the clone steps right; bit 2 steps
    // it left. A value of 3 (both sides, or in line with the root) gets no correction and the turn
    // fails.
    if (k == 1) {
        while (k == 1 && clone->col < glass->width - 1 && moves_left-- > 0) {
            clone->MoveRight();
            clone->Layout();
            k = clone->Collisions(*clone);
        }
    } else if (k == 2) {
        while (k == 2 && clone->col > 0 && moves_left-- > 0) {
            clone->MoveLeft();
            clone->Layout();
            k = clone->Collisions(*clone);
        }
    }
    if (k != 0)
        return false;
    // Only the clone's position is taken; the links of this piece are then turned the same way as
    // the clone's were.
    x = clone->x;
    y = clone->y;
    if (counter_clockwise)
        TurnLinksLeft();
    else
        TurnLinksRight();
    return true;
}

void RFigure::CycleColors(bool forward)
{
    std::array<RFigure*, kMaxCells> ring{};
    size_t n = 0;
    // Follows next_in_ring from this cell until it returns here, up to kMaxCells cells. A cell
    // without a ring gives n = 1 and nothing changes.
    for (RFigure* cell = this; cell && n < ring.size(); cell = cell->next_in_ring) {
        if (n > 0 && cell == this)
            break;
        ring[n++] = cell;
    }
    if (n < 2)
        return;
    // Forward: each cell takes the next cell's colour, so colours A, B, C become B, C, A. Backward
    // gives C, A, B.
    if (forward) {
        const int first = ring[0]->color;
        for (size_t i = 0; i + 1 < n; ++i)
            ring[i]->color = ring[i + 1]->color;
        ring[n - 1]->color = first;
    } else {
        const int last = ring[n - 1]->color;
        for (size_t i = n - 1; i > 0; --i)
            ring[i]->color = ring[i - 1]->color;
        ring[0]->color = last;
    }
}

int RFigure::LevelSide() const
{
    // Both side bits, so a blocked cell in line with the reference asks for no sideways correction
    // in Turn.
    return 3;
}

int RFigure::Collisions(const RFigure& reference) const
{
    int result = 0;
    // The side bit compares this cell's x with the reference's x, not its column.
    if (Blocked()) {
        if (x < reference.x)
            result |= 1;
        else if (x > reference.x)
            result |= 2;
        else
            result |= LevelSide();
    }
    for (const auto& link : Links())
        if (link)
            result |= link->Collisions(reference);
    return result;
}

bool RFigure::InsideGlass(int c, int r) const
{
    // The size check also keeps Cell from reading past an area smaller than width times height.
    return glass && glass->Inside(r, c) && glass->area.size() >= static_cast<size_t>(glass->width * glass->height);
}

uint8_t RFigure::AreaAt(int c, int r) const
{
    // Does no bounds check; Blocked calls it only after InsideGlass has passed.
    return glass->Cell(r, c);
}

bool RFigure::Blocked() const
{
    return !InsideGlass(col, row) || AreaAt(col, row) != 0;
}

void RFigure::PlaceSprites(int ox, int oy, int frame_animation, int shadow_animation)
{
    if (sprite) {
        sprite->SetFrame(0, frame_animation);
        // The sprite is lifted up and left by 1 or 2 pixels (none for colour 8), while the shadow
        // falls down and right by 2 or 5 pixels.
        const int lift = color == 8 ? 0 : (IsSmall() ? 1 : 2);
        sprite->x = ox - lift;
        sprite->y = oy - lift;
    }
    if (shadow) {
        shadow->SetFrame(0, shadow_animation);
        const int drop = IsSmall() ? 2 : 5;
        shadow->x = ox + drop;
        shadow->y = oy + drop;
    }
}

void RFigure::UpdateBounds(bool set_visibility)
{
    if (set_visibility) {
        // Rows 0..4 lie above the visible well.
        const bool show = row >= kHiddenRows;
        if (sprite)
            sprite->visible = show;
        if (shadow)
            shadow->visible = show;
    }
    // Reads only the links' bounds as they already stand and does not recurse, so the links must
    // be updated before their parent.
    min_row = max_row = row;
    min_col = max_col = col;
    for (const auto& link : Links()) {
        if (!link)
            continue;
        min_row = std::min(min_row, link->min_row);
        max_row = std::max(max_row, link->max_row);
        min_col = std::min(min_col, link->min_col);
        max_col = std::max(max_col, link->max_col);
    }
}

void RFigure::MergeBox(int l, int t, int r, int b)
{
    // Like UpdateBounds, this takes the links' boxes as they stand, so children must be merged
    // first.
    left = l;
    top = t;
    right = r;
    bottom = b;
    for (const auto& link : Links()) {
        if (!link)
            continue;
        left = std::min(left, link->left);
        top = std::min(top, link->top);
        right = std::max(right, link->right);
        bottom = std::max(bottom, link->bottom);
    }
}

void RFigure::ClearLinks()
{
    for (auto& link : Links())
        link.reset();
}

int RFigure::CountCells() const
{
    int n = 1;
    for (const auto& link : Links())
        if (link)
            n += link->CountCells();
    return n;
}

// Closes the ring this -> upper -> lower -> this. A missing cell leaves every ring pointer as it
// was and answers false.
bool RFigure::LinkRing(RFigure* upper, RFigure* lower)
{
    if (!upper || !lower)
        return false;
    next_in_ring = upper;
    upper->next_in_ring = lower;
    lower->next_in_ring = this;
    return true;
}

// The base cell knows no ring cells, so a saved ColorCycle piece cannot be loaded into it.
void RFigure::RingCells(RFigure*& upper, RFigure*& lower) const
{
    upper = nullptr;
    lower = nullptr;
}

void RFigure::SaveExtra(OConfig&, const char*) const {}

bool RFigure::LoadExtra(OConfig& config, const char* prefix)
{
    // Only the triangle grid saves a rotation; finding one means a triangle piece.
    return config.values.count(Key(prefix, "rotation")) == 0;
}

// Each slot writes "_present" (1 or 0) after saving the child under its own prefix; this cell's
// keys follow. Example: a root with one child in slot 0 gives ".ch0.x" and ".ch0_present" = 1,
// then ".x".
bool RFigure::Save(OConfig& config, const char* prefix) const
{
    if (!prefix)
        prefix = "";
    auto links = Links();
    for (size_t i = 0; i < links.size(); ++i) {
        const std::string child = LinkPrefix(prefix, i);
        if (links[i])
            links[i]->Save(config, child.c_str());
        config.SetInt(child + "_present", links[i] ? 1 : 0);
    }
    SaveExtra(config, prefix);
    config.SetInt(Key(prefix, "x"), x);
    config.SetInt(Key(prefix, "y"), y);
    config.SetInt(Key(prefix, "flags"), static_cast<int>(flags));
    config.SetInt(Key(prefix, "color"), color);
    return true;
}

// On any refusal, the links and the ring are dropped. This cell's own x, y, flags and colour keep
// their old values, since they are only assigned after they pass their checks.
bool RFigure::Load(OConfig& config, const char* prefix)
{
    int cells = 0;
    if (LoadTree(config, prefix ? prefix : "", 0, cells))
        return true;
    ClearLinks();
    next_in_ring = nullptr;
    return false;
}

bool RFigure::LoadTree(OConfig& config, const char* prefix, int depth, int& cells)
{
    ClearLinks();
    next_in_ring = nullptr;
    // The count is shared by the whole tree through the reference, so the limit caps the total
    // number of cells, not the cells per branch.
    if (++cells > kMaxCells)
        return false;
    auto links = Links();
    // A "_present" key for a slot this grid does not have means a piece saved from another grid,
    // so the load is refused.
    for (size_t i = links.size(); i < kMostLinkSlots; ++i)
        if (config.values.count(LinkPrefix(prefix, i) + "_present") != 0)
            return false;
    for (size_t i = 0; i < links.size(); ++i) {
        const std::string child = LinkPrefix(prefix, i);
        if (config.GetInt(child + "_present", 0) == 0)
            continue;
        if (depth >= kMaxLinkDepth)
            return false;
        links[i] = NewCell();
        if (!links[i])
            return false;
        // The child gets the board and screen before its own load, since each cell's checks and
        // NewCell may depend on them.
        links[i]->screen = screen;
        links[i]->glass = glass;
        if (!links[i]->LoadTree(config, child.c_str(), depth + 1, cells))
            return false;
    }
    if (!LoadExtra(config, prefix))
        return false;
    // Read into locals so that a refused piece keeps the values it had.
    const int new_x = config.GetInt(Key(prefix, "x"), x);
    const int new_y = config.GetInt(Key(prefix, "y"), y);
    const auto new_flags = static_cast<uint32_t>(config.GetInt(Key(prefix, "flags"), static_cast<int>(flags)));
    const int new_color = config.GetInt(Key(prefix, "color"), color);
    if ((new_flags & ~kAllFlags) != 0)
        return false;
    if (new_color < 1 || new_color > 6)
        return false;
    if (new_x < -kMaxCoordinate || new_x > kMaxCoordinate || new_y < -kMaxCoordinate || new_y > kMaxCoordinate)
        return false;
    x = new_x;
    y = new_y;
    flags = new_flags;
    color = new_color;
    // The ring is rebuilt from the loaded links, because ring pointers are not saved.
    if (flags & ColorCycle) {
        RFigure* upper = nullptr;
        RFigure* lower = nullptr;
        RingCells(upper, lower);
        if (!LinkRing(upper, lower))
            return false;
    }
    return true;
}
