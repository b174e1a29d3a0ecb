#pragma once

#include <QPointer>
#include <QWidget>

#include "table/messenger.h"

namespace ktx37 {

// Modal QMessageBox windows titled "KTX37", over the dialog that is up (the programming
// dialog during a run), else over the given parent window. The messages come in English and
// show in the window's language (translated_text).
class QtMessenger : public Messenger {
 public:
  explicit QtMessenger(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  void tell(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& details = {}) override;
  bool ask_ok_cancel(const std::string& text, MsgIcon icon = MsgIcon::None) override;
  bool ask_yes_no(const std::string& text, MsgIcon icon = MsgIcon::None) override;
  // Yes and No with No the default button and the Escape button.
  bool ask_guarded(const std::string& text, Risk risk) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace ktx37
