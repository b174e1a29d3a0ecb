#pragma once
// Turns every finished pager command and series press into a line of the programming record:
// the outcome is "OK", or the last message that the operator saw during the run.

#include <functional>
#include <string>
#include <utility>

#include "link/run_hooks.h"
#include "production/local_time.h"
#include "production/pager_copies.h"
#include "production/programming_record.h"
#include "table/messenger.h"

namespace ktx37 {

// Passes every message on and remembers the last one told.
class MessageTrail : public Messenger {
 public:
  explicit MessageTrail(Messenger& inner) : inner_(inner) {}
  void tell(const std::string& text, MsgIcon icon, const std::string& details) override {
    last_ = text;
    inner_.tell(text, icon, details);
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon icon) override { return inner_.ask_ok_cancel(text, icon); }
  bool ask_yes_no(const std::string& text, MsgIcon icon) override { return inner_.ask_yes_no(text, icon); }
  bool ask_guarded(const std::string& text, Risk risk) override { return inner_.ask_guarded(text, risk); }
  // The last message told, and forgetting it.
  std::string take_last() { return std::exchange(last_, std::string()); }

 private:
  Messenger& inner_;
  std::string last_;
};

class RunRecorder : public RunObserver {
 public:
  // `port` gives the device of the board at the time of the report ("" when none answered);
  // `copies`, when given, names the copy kept before a write.
  RunRecorder(ProgrammingRecord& record, MessageTrail& trail, std::string program, std::function<std::string()> port,
              std::function<LocalTime()> now, PagerCopies* copies = nullptr)
      : record_(record),
        trail_(trail),
        program_(std::move(program)),
        port_(std::move(port)),
        now_(std::move(now)),
        copies_(copies) {}

  void run_finished(const RunSummary& summary) override;

 private:
  ProgrammingRecord& record_;
  MessageTrail& trail_;
  std::string program_;
  std::function<std::string()> port_;
  std::function<LocalTime()> now_;
  PagerCopies* copies_;
};

}  // namespace ktx37
