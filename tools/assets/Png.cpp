// PNG files: signature, IHDR, one zlib-compressed IDAT and IEND, every row with filter "none".
#include "tools/assets/Png.h"

#include <fstream>

#include <zlib.h>

#include "ui/OBitmap.h"

namespace {

// Puts v in four bytes, most significant first, as PNG wants for every length, size and CRC; for
// example 0x0000010A becomes 00 00 01 0A.
void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// Builds the chunk layout: a 4-byte length that counts only the data, the 4-byte type, the data,
// then a CRC-32.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so the span starts here, after the
    // length has been written.
    const size_t body_start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + body_start, static_cast<uInt>(out.size() - body_start));
    PutBig32(out, static_cast<uint32_t>(crc));
}

// raw: the rows, each led by its filter byte; colour_type 2 is RGB, 6 is RGBA.
bool EncodePng(int width, int height, int colour_type, const std::vector<uint8_t>& raw, const std::string& path)
{
    // compressBound gives the worst-case output size, so compress2 cannot run out of room;
    // compress2 then overwrites packed_size with the real size, which the resize below keeps.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    const int result = compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                                 Z_BEST_COMPRESSION);
    if (result != Z_OK)
        return false;
    packed.resize(packed_size);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    // The bytes are bit depth 8, the colour type, then compression, filter method and interlace,
    // all 0.
    header.insert(header.end(), {8, static_cast<uint8_t>(colour_type), 0, 0, 0}); // deflate, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

} // namespace

bool WritePng(const OBitmap& bitmap, const std::string& path)
{
    // An empty bitmap yields false rather than a PNG with zero width or height.
    if (!bitmap.HasPixels())
        return false;
    const int w = bitmap.Width(), h = bitmap.Height();
    std::vector<uint8_t> raw;
    // Each row is one filter byte plus 3 bytes a pixel; an 800-pixel row takes 2401 bytes.
    raw.reserve(static_cast<size_t>(h) * (w * 3 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < w; ++x) {
            // The shifts take red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; the
            // casts drop any higher bits.
            const int rgb = bitmap.PixelAt(x, y);
            raw.push_back(static_cast<uint8_t>(rgb >> 16));
            raw.push_back(static_cast<uint8_t>(rgb >> 8));
            raw.push_back(static_cast<uint8_t>(rgb));
        }
    }
    return EncodePng(w, h, 2, raw, path);
}

bool WriteRgbaPng(int width, int height, const std::vector<uint8_t>& rgba, const std::string& path)
{
    // The buffer must hold exactly 4 bytes a pixel; a 32 x 32 icon needs 4096 bytes, and any other
    // size is refused.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return false;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // Row y starts y * width * 4 bytes in; the cast to long makes that product wide before it
        // is used as an offset.
        const auto row = rgba.begin() + static_cast<long>(y) * width * 4;
        raw.insert(raw.end(), row, row + width * 4);
    }
    return EncodePng(width, height, 6, raw, path);
}
