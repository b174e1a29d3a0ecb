#pragma once
// The line trace for support: a plain-text file to which the programs append what went over
// the line, command by command. Lines are kept in memory and appended at the end of each run
// and of the program, never while the link waits for the board; several programs may append
// to the same file.

#include <functional>
#include <string>
#include <string_view>

#include "table/translatable.h"

namespace ktx37 {

// The environment variable that names the trace file, for the window and ktx37ctl alike.
inline constexpr const char* kTraceVariable = "KTX37_TRACE";

class LineTrace {
 public:
  // Appends text at the end of the file in one write; returns "" or why it could not.
  using Append = std::function<std::string(std::string_view text)>;
  // Tells the operator (once) that the file cannot be written.
  using Tell = std::function<void(const std::string& text)>;

  // Opens the file at once: one that cannot be opened is told, and nothing is traced.
  LineTrace(std::string file_name, Append append, Tell tell);
  ~LineTrace();  // writes out what is kept
  LineTrace(const LineTrace&) = delete;
  LineTrace& operator=(const LineTrace&) = delete;

  bool active() const { return active_; }
  // Keeps a line (given without its line end) until the next write_out.
  void add(std::string_view line);
  // Appends the kept lines. A failure is told, unless told already, and ends the trace.
  void write_out();

 private:
  void give_up(const std::string& reason);

  std::string file_name_;
  Append append_;
  Tell tell_;
  std::string kept_;
  bool active_ = true;
};

// The first line of a traced command: "ktx37ctl 1.4.0 read 2026-12-12T10:31:05+01:00".
std::string trace_header(std::string_view program, std::string_view version, std::string_view command,
                         std::string_view time);

// What the operator is told when the file cannot be written; %1 is the file, %2 the reason.
inline constexpr const char* kMsgTraceRefused =
    KTX37_TRANSLATABLE("Message", "The line trace %1 cannot be written: %2. Going on without it.");
std::string trace_refused_message(const std::string& file_name, const std::string& reason);

}  // namespace ktx37
