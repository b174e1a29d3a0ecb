/*
 * Keeps trace lines in memory and hands them to the Append callback in one call per write_out. The
 * first failure of Append, including the empty append made by the constructor, turns the trace off
 * for good and is told once through Tell; after that, add and write_out do nothing.
 */
#include "link/line_trace.h"

#include <utility>

namespace ktx37 {

LineTrace::LineTrace(std::string file_name, Append append, Tell tell)
    : file_name_(std::move(file_name)), append_(std::move(append)), tell_(std::move(tell)) {
  // Nothing to append yet: this only opens (and makes) the file.
  if (const std::string reason = append_({}); !reason.empty()) give_up(reason);
}

// The lines still kept are appended when the trace ends.
LineTrace::~LineTrace() { write_out(); }

void LineTrace::add(std::string_view line) {
  if (!active_) return;
  kept_ += line;
  kept_ += '\n';
}

void LineTrace::write_out() {
  if (!active_ || kept_.empty()) return;
  const std::string reason = append_(kept_);
  // Cleared before the result is checked: a batch that fails is not tried again.
  kept_.clear();
  if (!reason.empty()) give_up(reason);
}

void LineTrace::give_up(const std::string& reason) {
  active_ = false;
  kept_.clear();
  tell_(trace_refused_message(file_name_, reason));
}

std::string trace_header(std::string_view program, std::string_view version, std::string_view command,
                         std::string_view time) {
  std::string header;
  // Empty parts are skipped, so the header never has doubled or leading spaces.
  for (const std::string_view part : {program, version, command, time}) {
    if (part.empty()) continue;
    if (!header.empty()) header += ' ';
    header += part;
  }
  return header;
}

std::string trace_refused_message(const std::string& file_name, const std::string& reason) {
  return fill_message(kMsgTraceRefused, {file_name, reason});
}

}  // namespace ktx37
