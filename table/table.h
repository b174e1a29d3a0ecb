#pragma once
// The working table: one image of the pager's 256-byte EEPROM, indexed by address.

#include <array>
#include <cstdint>

namespace ktx37 {

inline constexpr int kTableSize = 256;  // bytes of the EEPROM, addresses 0 to 255
using Table = std::array<std::uint8_t, kTableSize>;

// A field lies inside one entry: addr 0-255, bit >= 0, width >= 1, bit + width <= 8. Outside
// that (a programming error) a debug build stops; otherwise get_bits reads 0, set_bits writes nothing.

// Reads the bit field (addr, bit, width): width bits starting at bit (0 = least significant).
std::uint8_t get_bits(const Table& tbl, int addr, int bit, int width);

// Writes the bit field (addr, bit, width) and leaves every other bit of the table alone.
// The value comes before the width, unlike get_bits. A value outside 0 to 2^width - 1 is
// refused and the entry keeps its bits.
void set_bits(Table& tbl, int addr, int bit, int value, int width);

// Round to the nearest integer, a tie going to the even neighbour. NaN gives 0; a value beyond
// the range of long long gives its nearest end.
long long round_even(double value);

}  // namespace ktx37
