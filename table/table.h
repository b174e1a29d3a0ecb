#pragma once
// The working table: one image of the pager's 256-byte EEPROM, indexed by address.

#include <array>
#include <cstdint>

namespace ktx37 {

using Table = std::array<std::uint8_t, 256>;

// Reads the bit field (addr, bit, width): width bits starting at bit (0 = least significant).
std::uint8_t get_bits(const Table& tbl, int addr, int bit, int width);

// Writes the bit field (addr, bit, width) and leaves every other bit of the table alone.
// The value comes before the width, as the board firmware documentation lists them.
void set_bits(Table& tbl, int addr, int bit, int value, int width);

// Round to the nearest integer, a tie going to the even neighbour.
long long round_even(double value);

}  // namespace ktx37
