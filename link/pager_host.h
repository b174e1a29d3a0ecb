#pragma once
// What the pager runs need from the main window: the working table, the mode, the automatic
// increase settings and the capcode boxes, and the refresh after a read.

#include <string>

#include "table/table.h"

namespace ktx37 {

class PagerHost {
 public:
  virtual ~PagerHost() = default;

  virtual Table& working_table() = 0;   // cur_tbl
  virtual bool write_mode() const = 0;  // "Write Mode" selected (else Modify Mode)
  virtual bool auto_inc1() const = 0;   // "1st Capcode Auto Increase" ticked
  virtual bool auto_inc2() const = 0;   // "2rd Capcode Auto Increase" ticked
  virtual int add_val() const = 0;      // step of the 1st capcode's increase (1 or 8)

  // Text of capcode box txtAddr(slot), and setting it (after an automatic increase the box
  // shows the number without leading zeros until the next refresh).
  virtual std::string capcode_text(int slot) const = 0;
  virtual void set_capcode_text(int slot, const std::string& text) = 0;

  // A read that passed both chunks: the window takes the table over, selects the band that
  // detect_band gives (without running the band switch) and refills every control.
  virtual void take_read_table(const Table& tbl) = 0;
};

}  // namespace ktx37
