#pragma once
// A table file decoded as the programmer window shows it after Open: band and mutl from the
// file and detect_band, the band switch where the detected band differs, the capcode 1 alert
// bits that Open sets, and the PLL refresh of a loaded table.

#include <string>
#include <vector>

#include "files/table_file.h"
#include "synth/freq_state.h"
#include "synth/pll.h"
#include "table/table.h"

namespace ktx37 {

// The window right after start-up without default.tbl: the start table after the band-3
// switch ("15300000", "1.25KHz"), and the text of the frequency box.
struct WindowTable {
  Table table{};
  FreqState state;
  std::string freq_text;
};
WindowTable started_window();

struct TableView {
  Table table{};                      // the working table after the Open
  FreqState state;                    // band, mutl, step and spacing lists after the Open
  PllView pll;                        // frequency box, PLL and channel labels
  std::vector<std::string> warnings;  // messages that the band switch showed
};

// Open of an accepted file into the window `before` (by default a freshly started one).
TableView open_table(const TableFile& file, const WindowTable& before = started_window());

}  // namespace ktx37
