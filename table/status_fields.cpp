#include "table/status_fields.h"

namespace ktx37 {

namespace {
constexpr int kStatus = 0x20;
constexpr int kTimers = 0x24;
constexpr int kBaud = 0x1F;

int read_timer(const Table& tbl, int on_bit, int timer_bit) {
  return get_bits(tbl, kStatus, on_bit, 1) == 0 ? 0 : get_bits(tbl, kTimers, timer_bit, 2) + 1;
}

// Disable clears only the on bit: the timer keeps its old value.
void write_timer(Table& tbl, int on_bit, int timer_bit, int position) {
  if (position <= 0) {
    set_bits(tbl, kStatus, on_bit, 0, 1);
    return;
  }
  set_bits(tbl, kStatus, on_bit, 1, 1);
  set_bits(tbl, kTimers, timer_bit, position - 1, 2);
}
}  // namespace

int read_orc(const Table& tbl) { return read_timer(tbl, 0, 4); }
void write_orc(Table& tbl, int position) { write_timer(tbl, 0, 4, position); }
int read_slc(const Table& tbl) { return read_timer(tbl, 1, 0); }
void write_slc(Table& tbl, int position) { write_timer(tbl, 1, 0, position); }

int read_baud(const Table& tbl) { return get_bits(tbl, kBaud, 4, 2) - 1; }
void write_baud(Table& tbl, int position) { set_bits(tbl, kBaud, 4, position + 1, 2); }

int baud_rate(int position) {
  switch (position) {
    case 0: return 2400;
    case 1: return 512;
    case 2: return 1200;
    default: return 0;
  }
}

}  // namespace ktx37
