// Number conversions shared by the configuration tree and the score table.
#pragma once

#include <string_view>

// Reads a decimal as atol does: leading whitespace skipped, optional sign, digits up to the first
// non-digit; no digits give 0. Values beyond the 32-bit range saturate at INT_MIN / INT_MAX.
int DecimalValue(std::string_view text);

// Reads hexadecimal as scanf "%x" does: optional sign, optional "0x" prefix, hex digits of either
// case. Keeps the low 32 bits, reinterpreted as signed. Returns false when no hex digit is found.
bool HexValue(std::string_view text, int& value);
