#pragma once
// The questions of a job run on a command line. Each is printed; on a terminal the operator
// answers it, without one the answer is No. --yes answers Yes to the questions whose Yes risks
// at most a pager (one set for another band); a question that guards against one capcode on
// two pagers is answered Yes only by "yes" typed on a terminal. Messages pass on as they are.

#include <istream>

#include "table/messenger.h"

namespace ktx37 {

class RunQuestions : public Messenger {
 public:
  // `answers` is read a line at a time when `interactive`; `yes` is the run's --yes.
  RunQuestions(Messenger& inner, std::istream& answers, bool interactive, bool yes)
      : inner_(inner), answers_(answers), interactive_(interactive), yes_(yes) {}

  void tell(const std::string& text, MsgIcon icon, const std::string& details) override {
    inner_.tell(text, icon, details);
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon icon) override { return ask_yes_no(text, icon); }
  // Yes with --yes, else a line starting with y on a terminal.
  bool ask_yes_no(const std::string& text, MsgIcon icon) override;
  bool ask_guarded(const std::string& text, Risk risk) override;

 private:
  Messenger& inner_;
  std::istream& answers_;
  bool interactive_;
  bool yes_;
};

// Whether a typed line is the word "yes" (in any case, spaces around it allowed).
bool typed_yes(const std::string& line);

}  // namespace ktx37
