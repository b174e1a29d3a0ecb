#pragma once
// A messenger for runs without an operator: every message is noted, every question is
// answered OK (or Yes) and noted, in the order they came; a question that guards against a
// costly mistake is answered No, as nobody is there to confirm it.

#include <string>
#include <vector>

#include "table/messenger.h"

namespace ktx37 {

class AnsweringMessenger : public Messenger {
 public:
  void tell(const std::string& text, MsgIcon = MsgIcon::None, const std::string& = {}) override {
    said.push_back(text);
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon = MsgIcon::None) override {
    said.push_back(text);
    return true;
  }
  bool ask_yes_no(const std::string& text, MsgIcon = MsgIcon::None) override {
    said.push_back(text);
    return true;
  }
  bool ask_guarded(const std::string& text, Risk) override {
    said.push_back(text);
    return false;
  }

  std::vector<std::string> said;
};

}  // namespace ktx37
