#pragma once
// A table file as the programmer window shows it after Open, through the window's own rules
// (form/form_model.h): band and mutl from the file and detect_band, the band switch where the
// detected band differs, the capcode 1 alert bits that Open sets, the fill with its alert-row
// rules, and the PLL refresh of a loaded table. Every question is answered OK and listed.

#include <string>
#include <vector>

#include "files/table_file.h"
#include "form/answering_messenger.h"
#include "form/form_model.h"
#include "synth/freq_state.h"
#include "synth/pll.h"
#include "table/table.h"

namespace ktx37 {

// The window as ktx37ctl runs it: started as the program starts without default.tbl, every
// message and question noted in said(), every question answered OK.
class WindowRun {
 public:
  WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  FormModel& form() { return form_; }
  const FormModel& form() const { return form_; }
  FormState& state() { return state_; }
  const FormState& state() const { return state_; }
  std::vector<std::string>& said() { return messenger_.said; }

 private:
  FormState state_;
  AnsweringMessenger messenger_;
  FormModel form_{state_, messenger_};
};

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
  FormControls controls;              // every control as the window shows it
  std::vector<std::string> warnings;  // messages and questions of the Open, in turn
};

// What a run shows now.
TableView view_of(WindowRun& run);

// Open of an accepted file into the window `before` (by default a freshly started one).
TableView open_table(const TableFile& file, const WindowTable& before = started_window());

}  // namespace ktx37
