#include "table/table.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace ktx37 {

namespace {
constexpr int width_mask(int width) { return (1 << width) - 1; }

bool field_ok(int addr, int bit, int width) {
  return addr >= 0 && addr < kTableSize && bit >= 0 && width >= 1 && bit + width <= 8;
}
}  // namespace

std::uint8_t get_bits(const Table& tbl, int addr, int bit, int width) {
  assert(field_ok(addr, bit, width));
  if (!field_ok(addr, bit, width)) return 0;
  return static_cast<std::uint8_t>((tbl[addr] >> bit) & width_mask(width));
}

void set_bits(Table& tbl, int addr, int bit, int value, int width) {
  assert(field_ok(addr, bit, width));
  if (!field_ok(addr, bit, width)) return;
  // A value that does not fit the field (a list with no item selected) is refused: it would
  // otherwise spill into the neighbouring fields of the entry.
  if (value < 0 || value > width_mask(width)) return;
  const int field = width_mask(width) << bit;
  const int shifted = value << bit;
  tbl[addr] = static_cast<std::uint8_t>((tbl[addr] & (field ^ 0xFF)) | shifted);
}

long long round_even(double value) {
  // Beyond the range of the result (or no number at all) there is no nearest integer.
  constexpr auto kMax = std::numeric_limits<long long>::max();
  constexpr auto kMin = std::numeric_limits<long long>::min();
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return kMax;  // 2^63, the first double above the range
  if (value < -9223372036854775808.0) return kMin;
  // nearbyint follows the default rounding mode, which is round-half-to-even.
  return static_cast<long long>(std::nearbyint(value));
}

}  // namespace ktx37
