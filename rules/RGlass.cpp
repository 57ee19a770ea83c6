// Board storage, sprites, persistence, and the line cycle shared by the three line grids.
#include "rules/RGlass.h"

#include <algorithm>
#include <string>

#include "data/OConfig.h"
#include "rules/Catalogue.h"
#include "rules/CellClips.h"
#include "ui/OEngine.h"

namespace {

constexpr char kGridSeparator = ' ';
// Only upper-case digits are used here, matching HexValue, which rejects lower-case ones.
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string EncodeHex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // The high nibble comes first, so cell byte 0x83 (marked, colour 3) is written as "83".
        text += kHexDigits[b >> 4];
        text += kHexDigits[b & 15];
    }
    return text;
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Decodes pairs of upper-case hexadecimal digits; false on any other character.
bool DecodeHex(const std::string& text, std::vector<uint8_t>& bytes)
{
    // An odd trailing character is ignored, since only whole pairs are decoded.
    bytes.resize(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

} // namespace

RGlass::RGlass() = default;

RGlass::~RGlass()
{
    // The qualified call runs the base version, which removes the sprites (when a screen is set)
    // and frees the arrays.
    RGlass::SetSize(0, 0);
}

void RGlass::SetSize(int new_width, int new_height)
{
    // The sprites go first, while cell_sprites still holds their pointers.
    RemoveSprites();
    area.clear();
    lines.clear();
    cell_sprites.clear();
    marks.clear();
    // A board without cells keeps both sizes 0, so no loop ever runs over a missing array.
    if (new_width <= 0 || new_height <= 0) {
        width = 0;
        height = 0;
        return;
    }
    width = new_width;
    height = new_height;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    area.assign(cells, 0);
    lines.assign(static_cast<size_t>(height), 0);
    cell_sprites.assign(cells, nullptr);
    marks.assign(cells, 0);
}

void RGlass::Draw() {}

void RGlass::Reset(OEngine* new_screen)
{
    screen = new_screen;
    std::fill(area.begin(), area.end(), 0);
    std::fill(lines.begin(), lines.end(), 0);
    std::fill(marks.begin(), marks.end(), 0);
    for (OClip* sprite : cell_sprites) {
        if (sprite)
            sprite->tag = 0;
    }
    // sprites_loaded becomes true only when LoadSprites succeeds, and the base version returns
    // false, so loading is tried again at each Reset.
    if (!sprites_loaded)
        sprites_loaded = LoadSprites();
}

void RGlass::RemoveSprites()
{
    for (OClip*& sprite : cell_sprites) {
        if (sprite && screen)
            screen->DeleteClip(sprite);
        // Pointers are cleared even without a screen, so the next DrawCells builds a fresh set.
        sprite = nullptr;
    }
}

int RGlass::FindLines()
{
    return 0;
}

void RGlass::MarkLines() {}

void RGlass::RemoveMarked() {}

bool RGlass::CollapseStep()
{
    // The base has no lines to collapse, so it reports that nothing is left to do.
    return true;
}

bool RGlass::LoadSprites()
{
    return false;
}

bool RGlass::Save(OConfig* tree, const char* prefix)
{
    const std::string base = prefix;
    const std::string cells = EncodeHex(area);
    // Each row becomes 2 * width characters, two per cell, and the lines block is one row of 2 *
    // height characters.
    tree->SetGrid(base + ".area", cells.c_str(), 2 * width, height, kGridSeparator);
    const std::string flags = EncodeHex(lines);
    tree->SetGrid(base + ".lines", flags.c_str(), 2 * height, 1, kGridSeparator);
    return true;
}

bool RGlass::Load(OConfig* tree, const char* prefix)
{
    const std::string base = prefix;
    int grid_width = 0;
    int grid_rows = 0;
    const std::string cells = tree->GetGrid(base + ".area", grid_width, grid_rows, kGridSeparator, "");
    if (height <= 0 || grid_width != 2 * width || grid_rows != height)
        return false;
    const std::string flags = tree->GetGrid(base + ".lines", grid_width, grid_rows, kGridSeparator, "");
    if (grid_width != 2 * height || grid_rows != 1)
        return false;

    // Check everything before taking anything, so a refused block leaves the board as it was.
    std::vector<uint8_t> new_area;
    std::vector<uint8_t> new_lines;
    if (!DecodeHex(cells, new_area) || !DecodeHex(flags, new_lines))
        return false;
    for (uint8_t b : new_area) {
        if (b & ~(kCellColorMask | kCellMarked))
            return false;
    }
    for (uint8_t flag : new_lines) {
        if (flag > 2)
            return false;
    }
    // An offset line reaches one row further down: never from the bottom row.
    if (new_lines.back() == 2)
        return false;
    std::copy(new_area.begin(), new_area.end(), area.begin());
    std::copy(new_lines.begin(), new_lines.end(), lines.begin());
    return true;
}

void RGlass::DrawCells(CellPositionFn position, bool split_odd_columns)
{
    // Hidden rows get no sprites, so a board with no visible rows draws nothing.
    if (!drawing_enabled || !screen || height <= kHiddenRows || cell_clip.IsEmpty())
        return;
    const size_t first_visible = static_cast<size_t>(kHiddenRows * width);
    // All sprites are created together on the first draw, so the first visible cell's sprite
    // stands for the whole set.
    if (!cell_sprites[first_visible]) {
        for (int c = 0; c < width; ++c) {
            for (int r = kHiddenRows; r < height; ++r) {
                auto* sprite = new OClip(&cell_clip);
                sprite->SetFrameDuration(kCellFrameTime);
                int x = 0;
                int y = 0;
                position(*this, r, c, x, y);
                sprite->x = x;
                sprite->y = y;
                sprite->z = 3.0;
                cell_sprites[static_cast<size_t>(r * width + c)] = sprite;
                screen->AddClip(sprite);
            }
        }
        // Sorting once, after all are added, orders the new sprites by their z among the rest of
        // the screen.
        screen->SortClipsByDepth();
    }
    // A set split for odd columns holds two orientations, each taking half of animation_count.
    // Example: a set of 30 animations gives odd_shift 15, so colour 2 in an odd column shows
    // animation 17.
    const int odd_shift = split_odd_columns ? cell_clip.animation_count / 2 : 0;
    for (int r = kHiddenRows; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            OClip* sprite = cell_sprites[static_cast<size_t>(r * width + c)];
            if (!sprite)
                continue;
            const uint8_t b = Cell(r, c);
            const bool marked = (b & kCellMarked) != 0;
            sprite->halted = !marked;
            // Only a marked cell plays its vanishing; a still one costs the screen nothing each tick.
            sprite->frame_duration = marked ? kCellFrameTime : 0;
            const int animation = BoardCellAnimation(b & kCellColorMask,
                                                     split_odd_columns ? odd_shift : cell_clip.animation_count);
            sprite->SetFrame(0, animation + (c % 2 == 1 ? odd_shift : 0));
        }
    }
}

int RGlass::FindStraightAndOffsetLines(LineOffsetFn offset)
{
    int count = 0;
    for (int r = height - 1; r >= 0; --r) {
        // Each row is first assumed to be a straight line, and the flag is cleared at the end when
        // neither kind is full.
        lines[r] = 1;
        // area is row-major, so a row's cells lie next to each other and can be scanned as one
        // pointer range.
        bool full = std::all_of(&Cell(r, 0), &Cell(r, 0) + width, [](uint8_t b) { return b != 0; });
        // The offset line reads cells at row r + offset(c), so it is tried only when the straight
        // row is not full, a row lies below, and that row holds no line. On the hexagon grid row
        // 10 checks (10,0), (11,1), (10,2), (11,3) and so on.
        if (!full && r < height - 1 && lines[r + 1] == 0) {
            lines[r] = 2;
            full = true;
            for (int c = 0; c < width && full; ++c)
                full = Cell(r + offset(c), c) != 0;
        }
        if (full)
            ++count;
        else
            lines[r] = 0;
    }
    return count;
}

void RGlass::MarkLineCells(LineOffsetFn offset)
{
    for (int r = 0; r < height; ++r) {
        if (lines[r] == 0)
            continue;
        for (int c = 0; c < width; ++c) {
            const int row = lines[r] == 2 ? r + offset(c) : r;
            // Cells that an offset line would reach past the bottom row are skipped.
            if (row < height)
                Cell(row, c) |= kCellMarked;
        }
    }
    Draw();
}

void RGlass::RemoveMarkedCells()
{
    for (uint8_t& b : area) {
        if (b & kCellMarked)
            b = 0;
    }
    Draw();
}

bool RGlass::CollapseLowestLine(LineOffsetFn offset)
{
    // Placement kinds never collapse: the lines stay and the step reports that it is done.
    if (IsPlacementKind(current_kind))
        return true;
    int p = height - 1;
    while (p >= 0 && lines[p] == 0)
        --p;
    if (p < 0)
        return true;
    for (int c = 0; c < width; ++c) {
        // Each column shifts down by one over the line's cell in that column, which is row p +
        // offset(c) on an offset line, capped at the bottom row. Example: a straight line at row
        // 18 copies rows 0..17 into rows 1..18 and empties row 0.
        const int s = std::min(lines[p] == 2 ? p + offset(c) : p, height - 1);
        for (int j = s - 1; j >= 0; --j)
            Cell(j + 1, c) = Cell(j, c);
        Cell(0, c) = 0;
    }
    // Flags above p move down with their rows, which overwrites and so drops the flag of the
    // collapsed line.
    for (int n = p - 1; n >= 0; --n)
        lines[n + 1] = lines[n];
    lines[0] = 0;
    Draw();
    // The step returns false so that the caller steps again, and once no flag remains the next
    // call returns true.
    return false;
}
