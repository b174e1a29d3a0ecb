#pragma once
// The table that start-up loads before any file or pager is read.

#include "table/table.h"

namespace ktx37 {

// The 256-byte start image: capcode 1234567, band-3 frequency digits for 153.0000 MHz,
// model field "KTX34V3.81". Its PLL words are re-encoded by the start-up band switch.
const Table& start_tbl();

// Bytes 224 to 233: the model identification field.
constexpr int kModelFieldAddr = 224;
constexpr int kModelFieldLen = 10;

}  // namespace ktx37
