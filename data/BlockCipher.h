// The 64-bit block cipher of sealed files: the DES rounds and tables of FIPS 46, with the block's
// halves held byte-reversed during the rounds.
#pragma once

#include <cstdint>
#include <string_view>

class BlockCipher {
public:
    // How the two 32-bit halves are loaded after the initial permutation. Sealed files use Reversed;
    // Standard is plain FIPS 46 DES, kept to check the tables against published values.
    enum class HalfOrder { Reversed, Standard };

    // The cipher key is the first eight bytes of the key text (missing bytes count as zero); the
    // lowest bit of each byte is a parity bit and plays no part.
    explicit BlockCipher(std::string_view key_text, HalfOrder order = HalfOrder::Reversed);

    void Encipher(const uint8_t in[8], uint8_t out[8]) const;
    void Decipher(const uint8_t in[8], uint8_t out[8]) const;

private:
    void Run(const uint8_t in[8], uint8_t out[8], bool decipher) const;

    uint64_t subkeys[16]; // K1..K16, 48 bits each
    HalfOrder order;
};
