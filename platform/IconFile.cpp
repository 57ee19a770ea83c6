// Window icons from BMP files, refused by their header before any pixel is read.
#include "platform/IconFile.h"

#include "data/ByteOrder.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>

namespace {

// True when the file's header names a picture of 1..max_icon_size pixels a side. A header claiming
// thousands of pixels would have the loader allocate and read for seconds before the size is known.
bool HeaderFits(const std::string& path)
{
    unsigned char header[26] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    const size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got < 18 || header[0] != 'B' || header[1] != 'M')
        return false;
    const uint32_t info_size = byte_order::Read(header + 14, 4);
    int64_t width = 0;
    int64_t height = 0;
    if (info_size == 12 && got >= 22) { // the oldest header: 16-bit sizes
        width = byte_order::Read(header + 18, 2);
        height = byte_order::Read(header + 20, 2);
    } else if (info_size >= 16 && got >= 26) { // signed 32-bit sizes; a negative height is top-down
        width = static_cast<int32_t>(byte_order::Read(header + 18, 4));
        height = static_cast<int32_t>(byte_order::Read(header + 22, 4));
        if (height < 0)
            height = -height;
    } else {
        return false;
    }
    return width > 0 && height > 0 && width <= kMaxIconSize && height <= kMaxIconSize;
}

} // namespace

SDL_Surface* LoadIconFile(const std::string& path)
{
    if (!HeaderFits(path))
        return nullptr;
    SDL_Surface* icon = SDL_LoadBMP(path.c_str());
    if (!icon)
        return nullptr;
    if (icon->w <= 0 || icon->h <= 0 || icon->w > kMaxIconSize || icon->h > kMaxIconSize) {
        SDL_FreeSurface(icon);
        return nullptr;
    }
    return icon;
}
