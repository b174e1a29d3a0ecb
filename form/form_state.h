#pragma once
// The working table and the flags that the main window's rules read and write: one per window
// (or per ktx37ctl run).

#include "synth/freq_state.h"
#include "table/table.h"

namespace ktx37 {

struct FormState {
  Table cur_tbl{};            // the working table, one image of the pager's EEPROM
  bool loading = false;       // silences the band and channel lists while code sets them
  bool tbl_loaded = false;    // set while the window is refilled after a pager read or a file open
  bool freq_invalid = false;  // the frequency box refused its entry: the next command only clears it
  FreqState freq;             // band (the band list's selection), mutl, step, gp_freq, spacing lists
};

}  // namespace ktx37
