/*
 * Records each finished run as one entry. Its outcome is OK or the trail's last message, and its
 * port is set only when a board was found.
 */
#include "production/run_recorder.h"

namespace ktx37 {

void RunRecorder::run_finished(const RunSummary& summary) {
  RecordEntry entry;
  entry.time = now_();
  entry.program = program_;
  entry.command = run_name(summary.kind);
  if (summary.board_found) entry.port = port_();
  // The message is taken even on success, so an old message never becomes a later run's outcome.
  const std::string told = trail_.take_last();
  entry.outcome = summary.ok ? kOutcomeOk : told;
  entry.table = summary.table;
  if (copies_) entry.backup = copies_->take_last_file();
  record_.add(entry);
}

}  // namespace ktx37
