#include "table/table.h"

#include <cassert>
#include <cmath>

namespace ktx37 {

namespace {
constexpr int width_mask(int width) { return (1 << width) - 1; }

[[maybe_unused]] bool field_ok(int addr, int bit, int width) {
  return addr >= 0 && addr < 256 && bit >= 0 && width >= 1 && bit + width <= 8;
}
}  // namespace

std::uint8_t get_bits(const Table& tbl, int addr, int bit, int width) {
  assert(field_ok(addr, bit, width));
  return static_cast<std::uint8_t>((tbl[addr] >> bit) & width_mask(width));
}

void set_bits(Table& tbl, int addr, int bit, int value, int width) {
  assert(field_ok(addr, bit, width));
  const int field = width_mask(width) << bit;
  const int shifted = (value << bit) & 0xFF;
  tbl[addr] = static_cast<std::uint8_t>((tbl[addr] & (field ^ 0xFF)) | shifted);
}

long long round_even(double value) {
  // nearbyint follows the default rounding mode, which is round-half-to-even.
  return static_cast<long long>(std::nearbyint(value));
}

}  // namespace ktx37
