// The CRC-32 lookup table, rebuilt when the polynomial changes, and the check word over a buffer.
#include "data/Crc32.h"

namespace {

// The one cached table; polynomial names what entries holds once built is set.
struct CrcTable {
    uint32_t polynomial = 0;
    bool built = false;
    uint32_t entries[256];
};

const uint32_t* TableFor(uint32_t polynomial)
{
    static CrcTable table;
    // Passing two polynomials in turn rebuilds the table on every call.
    if (!table.built || table.polynomial != polynomial) {
        for (uint32_t i = 0; i < 256; ++i) {
            // Entry i is byte i in the top eight bits, run through eight
            // most-significant-bit-first steps.
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ polynomial : value << 1;
            table.entries[i] = value;
        }
        table.polynomial = polynomial;
        table.built = true;
    }
    return table.entries;
}

} // namespace

uint32_t Crc32(const uint8_t* bytes, size_t length, uint32_t polynomial)
{
    const uint32_t* table = TableFor(polynomial);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i)
        crc = (crc << 8) ^ table[(crc >> 24) ^ bytes[i]];
    return crc ^ 0xFFFFFFFFu;
}
