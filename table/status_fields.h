#pragma once
// The status lists whose values spread over two bytes, and the baud-rate list.

#include "table/table.h"

namespace ktx37 {

// "Out of Range": 0 = Disable (byte 0x20 bit 0 clear), k >= 1: bit 0 set, byte 0x24 bits 4-5 = k - 1.
int read_orc(const Table& tbl);
void write_orc(Table& tbl, int position);

// "Sequential Lock Gap": 0 = Disable (byte 0x20 bit 1 clear), k >= 1: bit 1 set, byte 0x24 bits 0-1 = k - 1.
int read_slc(const Table& tbl);
void write_slc(Table& tbl, int position);

// "POCSAG Signal Baud Rate": byte 0x1F bits 4-5 = position + 1. Code 0 gives position -1 (no item).
int read_baud(const Table& tbl);
void write_baud(Table& tbl, int position);

// Bits per second for a baud position, 0 for none.
int baud_rate(int position);

}  // namespace ktx37
