#pragma once
// Every message box of the programmer goes through this interface, so that tests can answer
// the questions. The Qt form shows QMessageBox windows titled "KTX37".

#include <QString>

namespace ktx37 {

enum class MsgIcon { None, Exclamation };

class Messenger {
 public:
  virtual ~Messenger() = default;
  // A message with an OK button.
  virtual void tell(const QString& text, MsgIcon icon = MsgIcon::None) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool ask_ok_cancel(const QString& text, MsgIcon icon = MsgIcon::None) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool ask_yes_no(const QString& text, MsgIcon icon = MsgIcon::None) = 0;
};

}  // namespace ktx37
