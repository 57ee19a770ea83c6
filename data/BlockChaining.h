// Cipher-block chaining over a buffer with the sealed files' padding (count byte in the last block).
#pragma once

#include <cstddef>
#include <string_view>

// The cipher-text size for count plain bytes: always at least one block more than the whole blocks.
constexpr size_t CipherSize(size_t count)
{
    return count - count % 8 + 8;
}

// Pads and enciphers count plain bytes into out with a zero initial vector; returns CipherSize(count).
// Writes nothing when capacity is smaller than that. The filler of an appended block comes from Rand.
size_t EncryptBlocks(const unsigned char* plain, size_t count, unsigned char* out, size_t capacity,
                     std::string_view key_text);

// Deciphers the whole blocks of count bytes into out and returns the plain length named by the last
// block's count byte (read as signed, so it can fall outside the buffer: callers check it).
// Returns 0 when there is less than one block, -1 (writing nothing) when capacity is too small.
long DecryptBlocks(const unsigned char* cipher, size_t count, unsigned char* out, size_t capacity,
                   std::string_view key_text);
