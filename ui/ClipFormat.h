// The layout of clip files (.clp), shared by the loader and the writer: a 28-byte header, N image
// records, then M animation records of 28-byte frame records; all integers 32-bit little-endian.
#pragma once

#include <cstddef>
#include <string_view>

namespace clip_format {

inline constexpr std::string_view kMagic = "morvanto clp"; // 12 bytes, no terminator
inline constexpr size_t kHeaderSize = 28;
inline constexpr size_t kImageHeaderSize = 12;
inline constexpr size_t kFrameRecordSize = 28;
inline constexpr int kMaxImages = 1000;
// No clip is larger than the screen; the bound keeps strides and sizes far from int overflow.
inline constexpr int kMaxImageSide = 16384;
// Far above any clip the program ships (a full-screen image is 1.4 MB); a larger path is refused
// rather than read on into memory.
inline constexpr size_t kMaxFileBytes = size_t{256} << 20;

// Image types 4, 5 and 6 carry a transparency plane after the pixels.
constexpr bool HasPlane(int type)
{
    return type >= 4 && type <= 6;
}

} // namespace clip_format
