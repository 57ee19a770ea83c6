// Reading clip files: a header, the images, then the animations, strictly in sequence.
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/ByteOrder.h"
#include "ui/ClipFormat.h"
#include "ui/OClip.h"

namespace {

// Sequential little-endian reads over a file image; every read says whether the bytes were there.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - position_; }

    bool ReadInt(int32_t& value)
    {
        if (Remaining() < 4)
            return false;
        const uint8_t* p = bytes_.data() + position_;
        value = static_cast<int32_t>(byte_order::Read32(p));
        position_ += 4;
        return true;
    }

    // The next count bytes, or null when fewer remain.
    const uint8_t* Take(size_t count)
    {
        if (Remaining() < count)
            return nullptr;
        const uint8_t* p = bytes_.data() + position_;
        position_ += count;
        return p;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

// One image record: its bitmap (until a frame takes it) and the bitmap frames copy from.
struct Image {
    std::unique_ptr<OBitmap> owned;
    OBitmap* bitmap = nullptr;
};

bool ReadImage(ByteReader& in, Image& image)
{
    int32_t w = 0, h = 0, type = 0;
    if (!in.ReadInt(w) || !in.ReadInt(h) || !in.ReadInt(type))
        return false;
    // Size the image from the bytes really there before allocating anything.
    if (w < 0 || h < 0 || w > clip_format::kMaxImageSide || h > clip_format::kMaxImageSide)
        return false;
    const size_t area = static_cast<size_t>(w) * static_cast<size_t>(h);
    const bool has_plane = clip_format::HasPlane(type);
    if (in.Remaining() < area * 3 + (has_plane ? area : 0))
        return false;

    image.owned = std::make_unique<OBitmap>();
    image.bitmap = image.owned.get();
    const uint8_t* pixels = in.Take(area * 3);
    const uint8_t* plane = has_plane ? in.Take(area) : nullptr;
    if (area == 0)
        return true; // an empty image stays a bitmap without pixels
    if (!image.bitmap->Create(w, h))
        return false;
    const size_t row_bytes = static_cast<size_t>(w) * 3;
    for (int r = 0; r < h; ++r)
        std::memcpy(image.bitmap->Row(r), pixels + r * row_bytes, row_bytes);
    if (has_plane) {
        if (!image.bitmap->CreatePlane())
            return false;
        std::memcpy(image.bitmap->Plane(), plane, area);
    }
    return true;
}

// The frame's key from the record: a colour, the top-left pixel, or none.
void ApplyKey(OBitmap& frame, int32_t key)
{
    if (key >= 0 && key <= 0xFFFFFF)
        frame.SetColourKey(key);
    else if ((key == -1 || key > 0xFFFFFF) && frame.HasPixels())
        frame.SetColourKey(-1);
    else
        frame.colour_key = -1;
}

} // namespace

bool OClip::LoadFromFile(const std::string& path)
{
    EmptyAndReset();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::vector<uint8_t> bytes;
    // Room for the whole file at once: growing by doubling would hold up to three times its size.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && static_cast<size_t>(size) <= clip_format::kMaxFileBytes)
            bytes.reserve(static_cast<size_t>(size));
        std::rewind(file);
    }
    uint8_t chunk[65536];
    size_t got = 0;
    bool too_large = false;
    while (!too_large && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
        too_large = bytes.size() > clip_format::kMaxFileBytes;
    }
    const bool read_error = std::ferror(file) != 0;
    std::fclose(file);
    if (read_error || too_large)
        return false;
    return LoadFromBytes(bytes);
}

bool OClip::LoadFromBytes(std::span<const uint8_t> bytes)
{
    EmptyAndReset();
    ByteReader in(bytes);
    const uint8_t* magic = in.Take(clip_format::kMagic.size());
    int32_t image_count = 0, animation_count_in_file = 0, reserved = 0;
    if (magic == nullptr || std::memcmp(magic, clip_format::kMagic.data(), clip_format::kMagic.size()) != 0 ||
        !in.ReadInt(image_count) || !in.ReadInt(animation_count_in_file) || !in.ReadInt(reserved) ||
        !in.ReadInt(reserved))
        return false;
    // Negative counts, and more animations than could fit in the bytes left, mark a damaged file.
    if (image_count < 0 || image_count > clip_format::kMaxImages || animation_count_in_file < 0)
        return false;

    std::vector<Image> images(static_cast<size_t>(image_count));
    for (Image& image : images)
        if (!ReadImage(in, image)) {
            EmptyAndReset();
            return false;
        }
    if (static_cast<size_t>(animation_count_in_file) > in.Remaining() / 4) {
        EmptyAndReset();
        return false;
    }

    if (animation_count_in_file == 0) {
        for (Image& image : images) {
            OBitmap* bitmap = image.owned.release();
            if (bitmap->HasPixels())
                bitmap->SetColourKey(-1);
            AddFrame(bitmap);
        }
        return true;
    }

    for (int32_t k = 0; k < animation_count_in_file; ++k) {
        OClip* target = animation_count_in_file == 1 ? this : AddAnimation();
        int32_t count = 0;
        if (!in.ReadInt(count) || count < 0 ||
            static_cast<size_t>(count) > in.Remaining() / clip_format::kFrameRecordSize) {
            EmptyAndReset();
            return false;
        }
        for (int32_t f = 0; f < count; ++f) {
            int32_t record[7] = {};
            for (int32_t& field : record)
                in.ReadInt(field); // the size check above covers the record
            const int32_t index = record[2];
            if (index < 0 || index >= image_count) {
                EmptyAndReset();
                return false;
            }
            Image& image = images[static_cast<size_t>(index)];
            OBitmap* bitmap = image.owned ? image.owned.release() : new OBitmap(*image.bitmap);
            bitmap->offset_x = record[0];
            bitmap->offset_y = record[1];
            ApplyKey(*bitmap, record[3]);
            target->AddFrame(bitmap);
            bitmap->command = record[4];
            bitmap->command_arg1 = record[5];
            bitmap->command_arg2 = record[6];
        }
    }
    return true; // images no frame shows are freed with `images`
}
