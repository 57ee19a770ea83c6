// The cell sprite sets shared by every board and figure of a grid.
#include "rules/CellClips.h"

#include <array>
#include <cctype>

namespace {

// A function-local static is built on first use, so the sets exist whenever any start-up code asks
// for them, one entry per grid kind.
std::array<OClip, kGridKindCount>& CellSets()
{
    static std::array<OClip, kGridKindCount> sets;
    return sets;
}

std::array<OClip, kGridKindCount>& SmallSets()
{
    static std::array<OClip, kGridKindCount> sets;
    return sets;
}

// Tries the name as written, then in lower case, since the data folder may spell "Clp" either way.
bool LoadOne(OClip& clip, const std::string& folder, std::string name)
{
    // An empty folder adds no separator, so "Clp/sq_color.clp" is tried exactly as written.
    const std::string base = folder.empty() ? std::string() : folder + "/";
    if (clip.LoadFromFile(base + name))
        return true;
    // name is taken by value, so lowering it leaves the caller's string alone: "Clp/sq_color.clp"
    // becomes "clp/sq_color.clp".
    for (char& ch : name)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return clip.LoadFromFile(base + name);
}

} // namespace

namespace {

size_t SetIndex(GridKind grid)
{
    const int g = static_cast<int>(grid);
    // Any value outside 0..kGridKindCount-1 falls back to the first set instead of indexing past
    // the array.
    return g >= 0 && g < kGridKindCount ? static_cast<size_t>(g) : 0;
}

} // namespace

OClip& GridCellClip(GridKind grid)
{
    return CellSets()[SetIndex(grid)];
}

OClip& GridSmallClip(GridKind grid)
{
    return SmallSets()[SetIndex(grid)];
}

bool IsPictureCell(int colour)
{
    return current_kind == GameKind::Pictris && colour >= 1 && colour <= 6 && colour != pictris_color;
}

int BoardCellAnimation(int colour, int per_orientation)
{
    // Example: colour 3 on a set with 15 animations per orientation gives 9 + 3 - 1 = 11, while a
    // smaller set shows the plain colour animation 3.
    if (IsPictureCell(colour) && per_orientation >= kCellAnimationsPerOrientation)
        return kPictureCellAnimation + colour - 1;
    return colour;
}

bool LoadCellClips(const std::string& folder)
{
    // The && chain stops at the first failed load, and the later sets stay as they were.
    return LoadOne(GridCellClip(GridKind::Square), folder, "Clp/sq_color.clp") &&
           LoadOne(GridCellClip(GridKind::Hexagon), folder, "Clp/hg_color.clp") &&
           LoadOne(GridCellClip(GridKind::Triangle), folder, "Clp/tr_color.clp") &&
           LoadOne(GridSmallClip(GridKind::Square), folder, "Clp/sq_small.clp") &&
           LoadOne(GridSmallClip(GridKind::Hexagon), folder, "Clp/hg_small.clp") &&
           LoadOne(GridSmallClip(GridKind::Triangle), folder, "Clp/tr_small.clp");
}
