#pragma once
// One command under the line trace: its first line, every block that goes over the line with
// the milliseconds since the command started, and a line for each run's outcome with the
// messages that the operator was told. It stands between the link and the operator's Messenger,
// and between the session and its run observer. Without a trace it adds nothing: the port and
// the observer are handed back untouched and messages pass straight through.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "link/frame_description.h"
#include "link/line_trace.h"
#include "link/link_clock.h"
#include "link/run_hooks.h"
#include "link/serial_port.h"
#include "table/messenger.h"

namespace ktx37 {

class CommandTrace : public Messenger, public RunObserver {
 public:
  // `trace` may be null. `header` is the command's first line; messages go on to `told`.
  CommandTrace(LineTrace* trace, Clock& clock, const std::string& header, Messenger& told);
  // Writes out what is kept, without the clock: the link's clock may be gone by then.
  ~CommandTrace() override;
  CommandTrace(const CommandTrace&) = delete;
  CommandTrace& operator=(const CommandTrace&) = delete;

  bool active() const { return trace_ && trace_->active(); }
  // The port for the link: `port` itself, or a port over it whose every block is traced.
  std::unique_ptr<SerialPort> traced(std::unique_ptr<SerialPort> port);
  // The observer for the session: `inner` itself, or this, which traces each run's outcome and
  // then tells `inner` (may be null).
  RunObserver* observer(RunObserver* inner);
  // The outcome of a command that runs no session (a probe); then the lines are written out.
  void outcome(const std::string& command, bool ok);

  // Time since the command started.
  Micros elapsed() const { return clock_.now() - start_; }
  // A block that went over the line at `at` on `port` (named by its device, else its number).
  void block(const SerialPort& port, LineDirection direction, std::span<const std::uint8_t> bytes, Micros at);

  void tell(const std::string& text, MsgIcon icon, const std::string& details) override;
  bool ask_ok_cancel(const std::string& text, MsgIcon icon) override { return told_.ask_ok_cancel(text, icon); }
  bool ask_yes_no(const std::string& text, MsgIcon icon) override { return told_.ask_yes_no(text, icon); }
  bool ask_guarded(const std::string& text, Risk risk) override { return told_.ask_guarded(text, risk); }
  void run_finished(const RunSummary& summary) override;

 private:
  void add(long long ms, const std::string& text);
  // The messages told since the last outcome, quoted, after `what`.
  std::string with_texts(std::string what);

  LineTrace* trace_;
  Clock& clock_;
  Micros start_;
  Messenger& told_;
  RunObserver* inner_ = nullptr;
  Bytes last_sent_;                 // the request that a reply answers
  std::vector<std::string> texts_;  // told since the last outcome
  long long told_ms_ = 0;           // when the last of them was told
};

}  // namespace ktx37
