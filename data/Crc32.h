// The check word of sealed files: CRC-32/BZIP2 (not reflected, initial and final value 0xFFFFFFFF).
#pragma once

#include <cstddef>
#include <cstdint>

// The polynomial the program always passes.
inline constexpr uint32_t kCrc32Polynomial = 0x04C11DB7u;

// CRC of length bytes, most significant bit first. The per-byte table is built on first use and
// rebuilt when another polynomial is passed. The CRC of no bytes is 0.
uint32_t Crc32(const uint8_t* bytes, size_t length, uint32_t polynomial = kCrc32Polynomial);
