#pragma once
// A moment of the local clock as the record and the backup names write it.

#include <string>

namespace ktx37 {

struct LocalTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int utc_offset_s = 0;  // local time minus UTC
};

// ISO 8601 with the offset: "2026-12-12T10:31:05+01:00".
std::string iso_8601(const LocalTime& t);
// The part of a backup name that sorts by time: "2026-12-12_10-31-05".
std::string file_stamp(const LocalTime& t);

}  // namespace ktx37
