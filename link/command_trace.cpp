/*
 * Keeps the trace lines of one command, each stamped with the whole milliseconds since the command
 * began, right-aligned in six columns. Messages told to the operator are gathered and quoted on
 * the next outcome line, or on a last "told" line when the trace is destroyed. Each received block
 * is described against the last block sent, which block() remembers.
 */
#include "link/command_trace.h"

#include <chrono>

#include "link/traced_port.h"

namespace ktx37 {

namespace {

long long whole_ms(Micros t) { return std::chrono::duration_cast<std::chrono::milliseconds>(t).count(); }

// The number right-aligned in `width` characters, so that the columns line up.
std::string right_aligned(long long number, std::size_t width) {
  const std::string digits = std::to_string(number);
  // For example, 42 in a width of 3 gives " 42"; a number wider than the width is kept whole,
  // without padding.
  return std::string(width > digits.size() ? width - digits.size() : 0, ' ') + digits;
}

}  // namespace

CommandTrace::CommandTrace(LineTrace* trace, Clock& clock, const std::string& header, Messenger& told)
    : trace_(trace), clock_(clock), start_(clock.now()), told_(told) {
  if (active()) trace_->add(header);
}

CommandTrace::~CommandTrace() {
  if (!active()) return;
  // Messages told after the last outcome still appear, stamped with the time kept when the last
  // was told, so the clock is not read here.
  if (!texts_.empty()) add(told_ms_, with_texts("told"));
  trace_->write_out();
}

std::unique_ptr<SerialPort> CommandTrace::traced(std::unique_ptr<SerialPort> port) {
  if (!active()) return port;
  return std::make_unique<TracedPort>(std::move(port), *this);
}

RunObserver* CommandTrace::observer(RunObserver* inner) {
  inner_ = inner;
  return active() ? this : inner;
}

void CommandTrace::outcome(const std::string& command, bool ok) {
  if (!active()) return;
  add(whole_ms(elapsed()), "outcome  " + with_texts(command + (ok ? " ok" : " failed")));
  trace_->write_out();
}

void CommandTrace::block(const SerialPort& port, LineDirection direction, std::span<const std::uint8_t> bytes,
                         Micros at) {
  if (!active()) return;
  const bool sent = direction == LineDirection::Sent;
  // A sent block is described with no request. A received one is described against the previous
  // sent block, so last_sent_ is replaced only after the description.
  const std::string description = describe_block(direction, bytes, sent ? std::span<const std::uint8_t>{} : last_sent_);
  if (sent) last_sent_.assign(bytes.begin(), bytes.end());
  std::string name = port.device();
  if (name.empty()) name = "port " + std::to_string(port.selected());
  const std::string count =
      right_aligned(static_cast<long long>(bytes.size()), 3) + (bytes.size() == 1 ? " byte" : " bytes");
  add(whole_ms(at), name + (sent ? "  sent      " : "  received  ") + count + "  " + hex_bytes(bytes) +
                        (description.empty() ? "" : "  " + description));
}

void CommandTrace::tell(const std::string& text, MsgIcon icon, const std::string& details) {
  if (active()) {
    texts_.push_back(text);
    told_ms_ = whole_ms(elapsed());
  }
  told_.tell(text, icon, details);
}

void CommandTrace::run_finished(const RunSummary& summary) {
  outcome(run_name(summary.kind), summary.ok);
  if (inner_) inner_->run_finished(summary);
}

void CommandTrace::add(long long ms, const std::string& text) { trace_->add(right_aligned(ms, 6) + " ms  " + text); }

std::string CommandTrace::with_texts(std::string what) {
  // For example, "A" and "B" after "read ok" give read ok: "A" "B"; clearing makes each message
  // appear at one outcome only.
  for (std::size_t i = 0; i < texts_.size(); ++i) what += (i == 0 ? ": \"" : " \"") + texts_[i] + '"';
  texts_.clear();
  return what;
}

}  // namespace ktx37
