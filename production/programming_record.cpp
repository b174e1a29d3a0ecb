/*
 * Both kinds of line go through append_line with the record header. add tells the first failure
 * and returns false; add_press tells nothing and returns the error text.
 */
#include "production/programming_record.h"

#include "files/append_line.h"

namespace ktx37 {

bool ProgrammingRecord::add(const RecordEntry& entry) { return append(record_line(entry)); }

std::string ProgrammingRecord::add_press(const RecordEntry& entry, const JobPressMark& press) {
  return platform::append_line(file_, record_header(), record_line(entry, press));
}

bool ProgrammingRecord::append(const std::string& line) {
  const std::string error = platform::append_line(file_, record_header(), line);
  if (error.empty()) return true;
  // told_ is never reset, so later failures only return false.
  if (!told_) {
    told_ = true;
    messenger_.tell(fill_message(kMsgRecordRefused, {file_.string(), error}), MsgIcon::Exclamation);
  }
  return false;
}

}  // namespace ktx37
