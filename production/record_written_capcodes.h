#pragma once
// The capcodes that the programming record shows as written OK to a pager as capcode 1, with
// the date of the newest such write.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "production/record_reader.h"
#include "production/written_capcodes.h"

namespace ktx37 {

// Capcode 1 -> the date (YYYY-MM-DD) of the newest line that wrote it OK: a write, a series
// press or an order's press. Reads, verifies and failed writes give nothing.
using WrittenDates = std::unordered_map<std::uint32_t, std::string>;
WrittenDates written_ok_dates(const RecordFile& record);

class RecordWrittenCapcodes : public WrittenCapcodes {
 public:
  explicit RecordWrittenCapcodes(WrittenDates dates) : dates_(std::move(dates)) {}
  explicit RecordWrittenCapcodes(const RecordFile& record) : dates_(written_ok_dates(record)) {}

  std::optional<std::string> written_on(std::uint32_t capcode) const override;

 private:
  WrittenDates dates_;
};

// The record file's writes; a file that does not exist yet shows none. nullopt, with the reason
// in `error`, when the file cannot be read: a capcode must not pass as new on an unread record.
std::optional<RecordWrittenCapcodes> read_written_capcodes(const std::filesystem::path& record_file,
                                                           std::string& error);

}  // namespace ktx37
