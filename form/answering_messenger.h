#pragma once
// A messenger for runs without an operator: every message is noted, every question is
// answered OK (or Yes) and noted, in the order they came.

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

  std::vector<std::string> said;
};

}  // namespace ktx37
