// The plain cell sprite sets.
#include "kit/CellSets.h"

#include <cstdint>
#include <vector>

#include "rules/CellClips.h"
#include "ui/ClipWriter.h"

namespace {

// Writes two 4 x 4 images and `animations` identical two-frame animations, whose frame records
// differ only in the last field (0 then 1), and loads the bytes into clip.
bool MakeCellSet(OClip& clip, int animations)
{
    ClipWriter writer;
    writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 200));
    writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 100));
    for (int i = 0; i < animations; ++i)
        writer.AddAnimation({ClipFrameRecord{0, 0, 0}, ClipFrameRecord{0, 0, 1}});
    const std::vector<uint8_t> bytes = writer.Bytes();
    return clip.LoadFromBytes(bytes);
}

} // namespace

bool MakeCellSets()
{
    // Set once per process, so later calls return the first result without loading again; && stops
    // at the first set that fails, so a failure is never retried.
    static const bool made = MakeCellSet(GridCellClip(GridKind::Square), 8) &&
                             MakeCellSet(GridCellClip(GridKind::Hexagon), 8) &&
                             MakeCellSet(GridCellClip(GridKind::Triangle), 16) &&
                             MakeCellSet(GridSmallClip(GridKind::Square), 8) &&
                             MakeCellSet(GridSmallClip(GridKind::Hexagon), 8) &&
                             MakeCellSet(GridSmallClip(GridKind::Triangle), 16);
    return made;
}
