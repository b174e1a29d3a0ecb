/*
 * Builds, from a RecordFile, a map from each capcode written OK as capcode 1 to the date of its
 * newest such write. Lookups are served from that map through the WrittenCapcodes interface.
 */
#include "production/record_written_capcodes.h"

#include <charconv>

#include "link/run_hooks.h"
#include "production/record_line.h"

namespace ktx37 {

namespace {
// Writes, series presses, order presses and restores put a capcode on a pager; reads and verifies
// do not.
bool writes_a_pager(std::string_view command) {
  return command == run_name(RunKind::Write) || command == run_name(RunKind::SeriesPress) ||
         command == kJobPressCommand || command == kRestoreCommand;
}

std::optional<std::uint32_t> number(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leading zeros are accepted. A sign, trailing text or a value beyond 32 bits gives nullopt, so
  // "0001000" counts as capcode 1000.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "2026-12-12T10:00:00+01:00" -> "2026-12-12": the write's date where it was made.
constexpr std::size_t kDateLength = 10;
}  // namespace

WrittenDates written_ok_dates(const RecordFile& record) {
  WrittenDates dates;
  const int time = record.column(kRecordTimeColumn);
  const int command = record.column(kRecordCommandColumn);
  const int outcome = record.column(kRecordOutcomeColumn);
  const int capcode = record.column(record_capcode_column(0));
  // A record that lacks any of these columns yields no dates. One example is the empty record that
  // a file not created yet reads as.
  if (time < 0 || command < 0 || outcome < 0 || capcode < 0) return dates;
  // The record grows at its end: a later line is a newer write.
  for (std::size_t line = 0; line < record.line_count(); ++line) {
    if (record.field(line, outcome) != kOutcomeOk || !writes_a_pager(record.field(line, command))) continue;
    const auto value = number(record.field(line, capcode));
    if (!value) continue;
    // Assigning lets each later line overwrite the date, which leaves the newest.
    dates[*value] = record.field(line, time).substr(0, kDateLength);
  }
  return dates;
}

std::optional<std::string> RecordWrittenCapcodes::written_on(std::uint32_t capcode) const {
  const auto it = dates_.find(capcode);
  if (it == dates_.end()) return std::nullopt;
  return it->second;
}

std::optional<RecordWrittenCapcodes> read_written_capcodes(const std::filesystem::path& record_file,
                                                           std::string& error) {
  RecordRead read = read_record_file(record_file);
  if (!read.record) {
    error = read.error;
    return std::nullopt;
  }
  return RecordWrittenCapcodes(*read.record);
}

}  // namespace ktx37
