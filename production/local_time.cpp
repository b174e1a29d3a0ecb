#include "production/local_time.h"

#include <cstdio>
#include <cstdlib>

namespace ktx37 {

std::string iso_8601(const LocalTime& t) {
  const int offset_min = std::abs(t.utc_offset_s) / 60;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.utc_offset_s < 0 ? '-' : '+', offset_min / 60, offset_min % 60);
  return buf;
}

std::string file_stamp(const LocalTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

}  // namespace ktx37
