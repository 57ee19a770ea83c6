// Chained enciphering and deciphering of whole buffers, with the count byte of a partial last block.
#include "data/BlockChaining.h"

#include "data/BlockCipher.h"
#include "data/Random.h"

#include <cstring>

size_t EncryptBlocks(const unsigned char* plain, size_t count, unsigned char* out, size_t capacity,
                     std::string_view key_text)
{
    const size_t size = CipherSize(count);
    if (capacity < size)
        return size;
    const BlockCipher cipher(key_text);
    uint8_t chain[8] = {};
    // Holds the previous cipher block, which supplies the filler of a partial last block; zero
    // before the first block so that no stale memory reaches the file.
    uint8_t block[8] = {};
    const size_t remainder = count % 8;
    for (size_t offset = 0; offset < size; offset += 8) {
        if (offset + 8 <= count) {
            std::memcpy(block, plain + offset, 8);
        } else if (remainder != 0) {
            std::memcpy(block, plain + offset, remainder);
            block[7] = static_cast<uint8_t>(remainder);
        } else {
            for (int i = 0; i < 7; ++i)
                block[i] = static_cast<uint8_t>(Rand());
            block[7] = 0;
        }
        for (int i = 0; i < 8; ++i)
            block[i] ^= chain[i];
        cipher.Encipher(block, out + offset);
        std::memcpy(chain, out + offset, 8);
        std::memcpy(block, chain, 8);
    }
    return size;
}

long DecryptBlocks(const unsigned char* cipher_text, size_t count, unsigned char* out, size_t capacity,
                   std::string_view key_text)
{
    const size_t whole = count - count % 8;
    if (whole < 8)
        return 0;
    if (capacity < whole)
        return -1;
    const BlockCipher cipher(key_text);
    uint8_t chain[8] = {};
    for (size_t offset = 0; offset < whole; offset += 8) {
        cipher.Decipher(cipher_text + offset, out + offset);
        for (int i = 0; i < 8; ++i)
            out[offset + i] ^= chain[i];
        std::memcpy(chain, cipher_text + offset, 8);
    }
    const long last_count = static_cast<signed char>(out[whole - 1]);
    return static_cast<long>(whole) - 8 + last_count;
}
