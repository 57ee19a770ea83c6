// The block cipher, the chaining and the check word against known values.
#include "data/BlockChaining.h"
#include "data/BlockCipher.h"
#include "data/Crc32.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using Block = std::array<uint8_t, 8>;

// One known-answer case: a key, a half order, and the plain and cipher blocks of eight bytes each.
struct CipherCase {
    const char* name;
    BlockCipher::HalfOrder order;
    Block key;
    Block plain;
    Block cipher;
};

// Reversed cases use the half order the sealed-file comment names. Standard cases run the same
// tables with the standard order.
const CipherCase kCipherCases[] = {
    // The sealed-file variant.
    {"zero_block", BlockCipher::HalfOrder::Reversed, {}, {}, {0x32, 0x9A, 0x71, 0x6B, 0x43, 0x4E, 0xC8, 0xDA}},
    {"counting_block",
     BlockCipher::HalfOrder::Reversed,
     {},
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
     {0xC0, 0x67, 0x9D, 0x45, 0x34, 0xE3, 0x61, 0x7D}},
    // Plain FIPS 46 with the same tables: proves the tables and the key schedule.
    {"fips_zero_block", BlockCipher::HalfOrder::Standard, {}, {}, {0x8C, 0xA6, 0x4D, 0xE9, 0xC1, 0xB1, 0x23, 0xA7}},
    {"fips_counting_block",
     BlockCipher::HalfOrder::Standard,
     {},
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
     {0x61, 0x7B, 0x3A, 0x0C, 0xE8, 0xF0, 0x71, 0x00}},
    {"fips_textbook_key",
     BlockCipher::HalfOrder::Standard,
     {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1},
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
     {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05}},
};

// Parameterised over kCipherCases, so each case runs as its own test.
class CipherValues : public testing::TestWithParam<CipherCase> {};

TEST_P(CipherValues, EnciphersAndDeciphers)
{
    const CipherCase& c = GetParam();
    // The key is passed as a string_view of its eight raw bytes, so zero bytes in it still count.
    const BlockCipher cipher(std::string_view(reinterpret_cast<const char*>(c.key.data()), 8), c.order);
    Block out{};
    // Enciphering must give the known cipher, and deciphering that cipher must give the plain
    // back, so both directions are pinned.
    cipher.Encipher(c.plain.data(), out.data());
    EXPECT_EQ(out, c.cipher);
    Block back{};
    cipher.Decipher(c.cipher.data(), back.data());
    EXPECT_EQ(back, c.plain);
}

// The lambda returns the case name, so a failure is reported under a name such as fips_zero_block.
INSTANTIATE_TEST_SUITE_P(Known, CipherValues, testing::ValuesIn(kCipherCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockCipher, KeyUsesFirstEightBytesWithoutParityBits)
{
    const Block plain = {1, 2, 3, 4, 5, 6, 7, 8};
    Block reference{}, other{};
    // Reference block from an eight-character key. A ninth character changes nothing, because only
    // the first eight bytes are used.
    BlockCipher("PeRsImMo").Encipher(plain.data(), reference.data());
    BlockCipher("PeRsImMoN").Encipher(plain.data(), other.data());
    EXPECT_EQ(other, reference);
    // 'Q' and 'P', 'd' and 'e' differ only in the lowest bit.
    BlockCipher("QdRsImMo").Encipher(plain.data(), other.data());
    EXPECT_EQ(other, reference);
    // 'o' and 'p' differ above the lowest bit, so this key really differs and the cipher changes.
    BlockCipher("PeRsImMp").Encipher(plain.data(), other.data());
    EXPECT_NE(other, reference);
}

TEST(Crc32, CatalogueValues)
{
    const std::string digits = "123456789";
    // Known check value for the nine digits with the default polynomial.
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0xFC891918u);
    // An empty input, even through a null pointer, gives 0.
    EXPECT_EQ(Crc32(nullptr, 0), 0u);
    // Another polynomial rebuilds the table; coming back rebuilds it again.
    EXPECT_NE(Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size(), 0x1EDC6F41u), 0xFC891918u);
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0xFC891918u);
}

TEST(BlockChaining, SizesAndCountByte)
{
    struct SizeCase {
        size_t plain;
        size_t cipher;
        uint8_t count;
    };
    // The cipher size is always the next multiple of 8 strictly above the plain size (0 to 8, 8 to
    // 16, 13 to 16). The count byte is the plain size mod 8, so 13 gives 5.
    for (const SizeCase c : {SizeCase{0, 8, 0}, SizeCase{1, 8, 1}, SizeCase{7, 8, 7}, SizeCase{8, 16, 0},
                             SizeCase{13, 16, 5}, SizeCase{16, 24, 0}}) {
        SCOPED_TRACE(c.plain);
        std::string plain(c.plain, '\0');
        for (size_t i = 0; i < plain.size(); ++i)
            plain[i] = static_cast<char>('a' + i);
        // Plain size plus 8 is always enough room for the cipher.
        std::vector<uint8_t> cipher(c.plain + 8);
        ASSERT_EQ(EncryptBlocks(reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), cipher.data(),
                                cipher.size(), "KWOLKWOL"),
                  c.cipher);
        // back has room for the whole cipher, so the last block, count byte included, can be
        // written.
        std::vector<uint8_t> back(c.cipher);
        ASSERT_EQ(DecryptBlocks(cipher.data(), c.cipher, back.data(), back.size(), "KWOLKWOL"),
                  static_cast<long>(c.plain));
        // The last byte of the deciphered buffer holds the count of plain bytes in the final
        // block.
        EXPECT_EQ(back[c.cipher - 1], c.count);
        EXPECT_EQ(0, std::memcmp(back.data(), plain.data(), plain.size()));
    }
}

TEST(BlockChaining, RefusesSmallBuffers)
{
    uint8_t plain[16] = {};
    uint8_t out[24];
    std::memset(out, 0xAA, sizeof out);
    // 16 plain bytes need 24 bytes of room. With only 23 the call answers the needed 24 and writes
    // nothing, so out[0] is still 0xAA.
    EXPECT_EQ(EncryptBlocks(plain, 16, out, 23, "KWOLKWOL"), 24u);
    EXPECT_EQ(out[0], 0xAA);
    // Seven cipher bytes are not a whole block, so the answer is 0.
    EXPECT_EQ(DecryptBlocks(plain, 7, out, sizeof out, "KWOLKWOL"), 0);
    // Eight bytes of room are too few for 16 cipher bytes, so the answer is -1.
    EXPECT_EQ(DecryptBlocks(plain, 16, out, 8, "KWOLKWOL"), -1);
}

TEST(BlockChaining, EqualBlocksEncipherDifferently)
{
    uint8_t plain[16] = {};
    uint8_t out[24];
    EncryptBlocks(plain, 16, out, sizeof out, "KWOLKWOL");
    // Two equal zero blocks give different cipher blocks, so each block depends on the one before
    // it.
    EXPECT_NE(0, std::memcmp(out, out + 8, 8));
}

} // namespace
