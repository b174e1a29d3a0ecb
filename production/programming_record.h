#pragma once
// The programming record: one CSV line for every pager command and series press.

#include <filesystem>
#include <string>

#include "production/record_line.h"
#include "table/messenger.h"

namespace ktx37 {

class ProgrammingRecord {
 public:
  ProgrammingRecord(std::filesystem::path file, Messenger& messenger) : file_(std::move(file)), messenger_(messenger) {}

  const std::filesystem::path& file() const { return file_; }

  // Adds the entry's line. A failure never stops the command that is being recorded: it is
  // told the first time only, and the result is false.
  bool add(const RecordEntry& entry);
  // The same for an order's press, whose line names the job and row.
  bool add(const RecordEntry& entry, const JobPressMark& press);

 private:
  bool append(const std::string& line);
  std::filesystem::path file_;
  Messenger& messenger_;
  bool told_ = false;
};

}  // namespace ktx37
