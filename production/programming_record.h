#pragma once
// The programming record: one CSV line for every pager command and series press.

#include <filesystem>
#include <string>

#include "production/record_line.h"
#include "table/messenger.h"
#include "table/translatable.h"

namespace ktx37 {

// Told once when the record cannot be written; %1 is the record, %2 the reason.
inline constexpr const char* kMsgRecordRefused =
    KTX37_TRANSLATABLE("Message", "The programming record %1 cannot be written: %2. Programming goes on without it.");

class ProgrammingRecord {
 public:
  ProgrammingRecord(std::filesystem::path file, Messenger& messenger) : file_(std::move(file)), messenger_(messenger) {}

  const std::filesystem::path& file() const { return file_; }

  // Adds the entry's line. A failure never stops the command that is being recorded: it is
  // told the first time only, and the result is false.
  bool add(const RecordEntry& entry);
  // Adds the line of an order's press, which names the job and row, and tells nothing: the
  // press tells the operator of every row whose line is missing, and adds it later. Empty when
  // the line was written, else why not.
  std::string add_press(const RecordEntry& entry, const JobPressMark& press);

 private:
  bool append(const std::string& line);
  std::filesystem::path file_;
  Messenger& messenger_;
  bool told_ = false;
};

}  // namespace ktx37
