#pragma once
// What a bench's press shows and asks, for the benchmarks: nothing shown, messages to stderr,
// and every question answered Yes as --yes does (the pager's band), never one that guards
// against a capcode twice: each press finds a new pager on the board.

#include <cstdio>
#include <string>

#include "link/run_view.h"
#include "table/messenger.h"

namespace ktx37 {

class QuietView : public RunView, public Messenger {
 public:
  void set_status(const std::string&) override {}
  void set_progress_max(int) override {}
  void set_progress_value(int) override {}
  void set_progress_colour(ProgressColour) override {}
  void tell(const std::string& text, MsgIcon, const std::string&) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  bool ask_ok_cancel(const std::string&, MsgIcon) override { return true; }
  bool ask_yes_no(const std::string&, MsgIcon) override { return true; }
  bool ask_guarded(const std::string&, Risk risk) override { return risk == Risk::Pager; }
};

}  // namespace ktx37
