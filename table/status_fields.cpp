/*
 * Converts between list positions and the table bits of the Out of Range, Sequential Lock Gap and
 * baud-rate lists, locating each through its named field. Both timers use one encoding: an on bit
 * in one byte and a code in another, where position k is stored as k - 1 while the on bit is set.
 */
#include "table/status_fields.h"

#include "table/fields.h"

namespace ktx37 {

namespace {
const Field& orc() { return field("status.out_of_range"); }
const Field& slc() { return field("status.sequential_lock_gap"); }
const Field& baud() { return field("baud"); }

// A clear on bit reads 0 whatever the code holds; with the on bit set, code 0 reads as position 1.
int read_timer(const Table& tbl, const Field& f) {
  return get_bits(tbl, f.on_addr, f.on_bit, 1) == 0 ? 0 : get_bits(tbl, f.addr, f.bit, f.width) + 1;
}

// Disable clears only the on bit: the timer keeps its old value.
void write_timer(Table& tbl, const Field& f, int position) {
  // Zero and negative positions both disable; position 3 sets the on bit, then stores code 2.
  if (position <= 0) {
    set_bits(tbl, f.on_addr, f.on_bit, 0, 1);
    return;
  }
  set_bits(tbl, f.on_addr, f.on_bit, 1, 1);
  set_bits(tbl, f.addr, f.bit, position - 1, f.width);
}
}  // namespace

int read_orc(const Table& tbl) { return read_timer(tbl, orc()); }
void write_orc(Table& tbl, int position) { write_timer(tbl, orc(), position); }
int read_slc(const Table& tbl) { return read_timer(tbl, slc()); }
void write_slc(Table& tbl, int position) { write_timer(tbl, slc(), position); }

// Code 0 reads as -1, the position with no item; code 2 reads as position 1, which is 512 bps.
int read_baud(const Table& tbl) { return get_bits(tbl, baud().addr, baud().bit, baud().width) - 1; }
void write_baud(Table& tbl, int position) { set_bits(tbl, baud().addr, baud().bit, position + 1, baud().width); }

// The positions follow the order of kBaudItems.
int baud_rate(int position) {
  switch (position) {
    case 0: return 2400;
    case 1: return 512;
    case 2: return 1200;
    default: return 0;
  }
}

}  // namespace ktx37
