#pragma once
// How the programmer tells the operator something and asks: one channel for the main window,
// the programming dialog, the board runs and the command line. The window's form shows message
// boxes titled "KTX37"; ktx37ctl prints; tests script the answers.

#include <string>

namespace ktx37 {

enum class MsgIcon { None, Exclamation };

// What a Yes may cost when a question guards against a costly mistake.
enum class Risk {
  Pager,    // a pager written that should not be (one built for another band)
  Capcode,  // one capcode given to two pagers (a pager programmed before is overwritten)
};

class Messenger {
 public:
  virtual ~Messenger() = default;
  // A message with an OK button; returns when the operator has closed it. `details`, when not
  // empty, are there for the operator who asks for more (a message box's detailed text).
  virtual void tell(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& details = {}) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool ask_ok_cancel(const std::string& text, MsgIcon icon = MsgIcon::None) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool ask_yes_no(const std::string& text, MsgIcon icon = MsgIcon::None) = 0;
  // A question with Yes and No that guards against a costly mistake, with the warning icon;
  // true for Yes. No is the default and what Escape gives, so that the Enter that programs
  // the next pager never confirms it: Yes must be given on purpose (a click or its accelerator
  // in a window). Where nobody can answer, the answer is No. ktx37ctl's --yes answers a
  // Risk::Pager question only; a Risk::Capcode one needs "yes" typed on a terminal.
  virtual bool ask_guarded(const std::string& text, Risk risk) = 0;
};

}  // namespace ktx37
