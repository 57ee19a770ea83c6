// Clip file images put together little-endian from images and animations, and written to disk.
#include "ui/ClipWriter.h"

#include <cstdio>
#include <cstring>

#include "data/ByteOrder.h"
#include "ui/ClipFormat.h"
#include "ui/OBitmap.h"

namespace {

// The value goes in as its two's-complement bit pattern, so the default colour key -1 becomes four
// 0xFF bytes.
void PutInt(std::vector<uint8_t>& out, int32_t value)
{
    byte_order::Append32(out, static_cast<uint32_t>(value));
}

} // namespace

int ClipWriter::AddImage(int width, int height, int type, const std::vector<uint8_t>& pixels,
                         const std::vector<uint8_t>& plane)
{
    Image image;
    image.width = width;
    image.height = height;
    image.type = type;
    // A zero or negative side gives area 0, so the record carries no pixel bytes. A 4 x 3 image
    // has area 12, which gives 36 pixel bytes and 12 plane bytes.
    const size_t area = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    image.pixels = pixels;
    // The resize both pads short input with zeros and cuts longer input. The record therefore
    // always holds exactly area * 3 bytes, which is the size a reader derives from width and
    // height.
    image.pixels.resize(area * 3, 0);
    if (clip_format::HasPlane(type)) {
        image.plane = plane;
        image.plane.resize(area, 0);
    }
    images_.push_back(std::move(image));
    return static_cast<int>(images_.size()) - 1;
}

int ClipWriter::AddImage(const OBitmap& bitmap)
{
    // A bitmap without pixels becomes a 0 x 0 record.
    const int w = bitmap.HasPixels() ? bitmap.Width() : 0;
    const int h = bitmap.HasPixels() ? bitmap.Height() : 0;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> plane;
    for (int r = 0; r < h; ++r) {
        const uint8_t* row = bitmap.Row(r);
        // Rows are copied one by one, w * 3 bytes each, so the result has no padding whatever the
        // bitmap's own row layout.
        pixels.insert(pixels.end(), row, row + static_cast<size_t>(w) * 3);
        if (bitmap.Plane() != nullptr) {
            // The plane is read as w bytes per row, rows back to back.
            const uint8_t* plane_row = bitmap.Plane() + static_cast<size_t>(r) * w;
            plane.insert(plane.end(), plane_row, plane_row + w);
        }
    }
    return AddImage(w, h, bitmap.Plane() != nullptr ? 5 : 0, pixels, plane);
}

void ClipWriter::AddAnimation(const std::vector<ClipFrameRecord>& frames)
{
    animations_.push_back(frames);
}

std::vector<uint8_t> ClipWriter::Bytes() const
{
    // The header is the 12 magic bytes plus four 4-byte ints, 28 bytes in all (kHeaderSize). The
    // last two ints are always 0.
    std::vector<uint8_t> out(clip_format::kMagic.begin(), clip_format::kMagic.end());
    PutInt(out, static_cast<int32_t>(images_.size()));
    PutInt(out, static_cast<int32_t>(animations_.size()));
    PutInt(out, 0);
    PutInt(out, 0);
    for (const Image& image : images_) {
        PutInt(out, image.width);
        PutInt(out, image.height);
        PutInt(out, image.type);
        out.insert(out.end(), image.pixels.begin(), image.pixels.end());
        out.insert(out.end(), image.plane.begin(), image.plane.end());
    }
    for (const auto& frames : animations_) {
        // Each animation is its frame count, then seven ints per frame. That is 28 bytes per
        // frame, matching kFrameRecordSize.
        PutInt(out, static_cast<int32_t>(frames.size()));
        for (const ClipFrameRecord& f : frames)
            for (int value : {f.offset_x, f.offset_y, f.image, f.colour_key, f.command, f.arg1, f.arg2})
                PutInt(out, value);
    }
    return out;
}

bool ClipWriter::WriteFile(const std::string& path) const
{
    const std::vector<uint8_t> bytes = Bytes();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even when fwrite came up short. fclose is checked too, because buffered
    // bytes are flushed there and can fail then.
    return std::fclose(file) == 0 && written;
}
