// Little-endian reads and writes: lowest byte first, no sign spread from high bytes, only `count` bytes touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ByteOrder.h"

namespace {

// Each case checks Read, both Append forms and Write against one byte list, lowest byte first.
TEST(ByteOrder, ReadsAndWritesLowestByteFirst)
{
    const struct {
        uint32_t value;
        int count;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0x7F, 1, {0x7F}},
        {0xBEEF, 2, {0xEF, 0xBE}},
        {0xC0FFEE, 3, {0xEE, 0xFF, 0xC0}},
        {0x12345678, 4, {0x78, 0x56, 0x34, 0x12}},
        {0xFFFFFFFF, 4, {0xFF, 0xFF, 0xFF, 0xFF}}, // high bits set: no sign spread
        {0x80000000, 4, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(byte_order::Read(c.bytes.data(), c.count), c.value);

        // Appending to a byte vector and to a std::string must give the same bytes.
        std::vector<uint8_t> appended;
        byte_order::Append(appended, c.value, c.count);
        EXPECT_EQ(appended, c.bytes);

        std::string text;
        byte_order::Append(text, c.value, c.count);
        EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), c.bytes);
        // The string's bytes, read back through a uint8_t pointer, give the value again.
        EXPECT_EQ(byte_order::Read(reinterpret_cast<const uint8_t*>(text.data()), c.count), c.value);

        // Write goes to offset 1 of six 0xAA bytes. The guard bytes at index 0 and at 1 + count,
        // up to index 5 for count 4, show that only count bytes change.
        std::vector<uint8_t> written(6, 0xAA);
        byte_order::Write(written.data() + 1, c.value, c.count);
        EXPECT_EQ(std::vector<uint8_t>(written.begin() + 1, written.begin() + 1 + c.count), c.bytes);
        EXPECT_EQ(written[0], 0xAA) << "nothing before";
        EXPECT_EQ(written[static_cast<size_t>(1 + c.count)], 0xAA) << "nothing after";
    }
}

TEST(ByteOrder, FixedWidthFormsKeepOnlyTheirBytes)
{
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    // Bytes 01 02 read as 0x0201: the first byte is the lowest.
    EXPECT_EQ(byte_order::Read16(bytes), 0x0201);
    EXPECT_EQ(byte_order::Read24(bytes), 0x030201u);
    EXPECT_EQ(byte_order::Read32(bytes), 0x04030201u);

    std::vector<uint8_t> out;
    byte_order::Append16(out, 0xABCDEF12); // the upper half is dropped
    byte_order::Append32(out, 0x01020304);
    // Two bytes are kept from 0xABCDEF12, followed by the four bytes of 0x01020304, lowest first.
    EXPECT_EQ(out, (std::vector<uint8_t>{0x12, 0xEF, 0x04, 0x03, 0x02, 0x01}));

    uint8_t pixel[4] = {0, 0, 0, 0x99};
    byte_order::Write24(pixel, 0xFF112233); // a colour's unused top byte stays out of the next pixel
    // 0xFF112233 writes 33, 22, 11 into the first three bytes.
    EXPECT_EQ(pixel[0], 0x33);
    EXPECT_EQ(pixel[2], 0x11);
    EXPECT_EQ(pixel[3], 0x99);
}

} // namespace
