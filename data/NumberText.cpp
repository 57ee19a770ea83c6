// Decimal and hexadecimal text to numbers: leading spaces and a sign allowed, decimals clamped to 32 bits.
#include "data/NumberText.h"

#include <climits>
#include <cstdint>

namespace {

// The same six characters isspace accepts in the C locale.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value 0 to 15 of a hex digit of either case, or -1 for any other byte.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int DecimalValue(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a magnitude and stop growing once it passes the 32-bit range.
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // The clamp keeps magnitude at most 2147483648, so multiplying by ten never overflows
        // int64_t: "-2147483648" gives INT_MIN and "99999999999" gives INT_MAX.
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool HexValue(std::string_view text, int& value)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The prefix is skipped only when a hex digit follows, so "0x" alone reads the 0 and returns 0
    // with true.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigit(text[i + 2]) >= 0)
        i += 2;
    uint32_t number = 0;
    bool any = false;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
        // Shifting keeps the low 32 bits, so "123456789" gives 0x23456789; a minus sign then
        // negates modulo 2^32, so "-1" gives -1.
        number = (number << 4) | static_cast<uint32_t>(HexDigit(text[i]));
        any = true;
    }
    if (!any)
        return false;
    if (negative)
        number = 0u - number;
    value = static_cast<int>(number);
    return true;
}
