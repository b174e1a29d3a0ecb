#pragma once
// A message box opened while a mouse button is down takes the button's release, so the click
// that moved the focus (and so ran a box's check) would never act. While held, this messenger
// keeps such messages until the release has been delivered; otherwise it passes everything on
// at once. Questions are never kept: they need their answer now.

#include <QPointer>

#include "table/messenger.h"

namespace ktx37 {

class ClickSafeMessenger : public Messenger {
 public:
  // `context` ends any message still kept when it is destroyed.
  ClickSafeMessenger(Messenger& target, QObject* context) : target_(target), context_(context) {}

  void tell(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& details = {}) override;
  bool ask_ok_cancel(const std::string& text, MsgIcon icon = MsgIcon::None) override {
    return target_.ask_ok_cancel(text, icon);
  }
  bool ask_yes_no(const std::string& text, MsgIcon icon = MsgIcon::None) override {
    return target_.ask_yes_no(text, icon);
  }
  bool ask_guarded(const std::string& text, Risk risk) override { return target_.ask_guarded(text, risk); }

  // Holds messages told while a mouse button is down, for as long as it lives.
  class Hold {
   public:
    explicit Hold(ClickSafeMessenger& m) : m_(m) { ++m_.holds_; }
    ~Hold() { --m_.holds_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    ClickSafeMessenger& m_;
  };

 private:
  Messenger& target_;
  QPointer<QObject> context_;
  int holds_ = 0;
};

}  // namespace ktx37
