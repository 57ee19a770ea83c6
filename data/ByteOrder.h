// Little-endian integers in byte buffers: the byte order of every file the program reads and writes
// (clips, wave files, icons, sealed files) and of the 24-bit colours in its bitmaps.
#pragma once

#include <cstddef>
#include <cstdint>

namespace byte_order {

// The unsigned number in the `count` bytes (1 to 4) at p, lowest byte first.
constexpr uint32_t Read(const uint8_t* p, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}
constexpr uint16_t Read16(const uint8_t* p)
{
    return static_cast<uint16_t>(Read(p, 2));
}
constexpr uint32_t Read24(const uint8_t* p)
{
    return Read(p, 3);
}
constexpr uint32_t Read32(const uint8_t* p)
{
    return Read(p, 4);
}

// Stores the low `count` bytes (1 to 4) of value at p, lowest first.
constexpr void Write(uint8_t* p, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}
constexpr void Write24(uint8_t* p, uint32_t value)
{
    Write(p, value, 3);
}
constexpr void Write32(uint8_t* p, uint32_t value)
{
    Write(p, value, 4);
}

// Appends the low `count` bytes (1 to 4) of value, lowest first, to a byte vector or a string.
template <class Bytes>
void Append(Bytes& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<typename Bytes::value_type>(value >> (8 * i)));
}
template <class Bytes>
void Append16(Bytes& out, uint32_t value)
{
    Append(out, value, 2);
}
template <class Bytes>
void Append32(Bytes& out, uint32_t value)
{
    Append(out, value, 4);
}

} // namespace byte_order
