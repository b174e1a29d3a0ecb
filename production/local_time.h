#pragma once
// A moment of the local clock as the record and the backup names write it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
// The time that iso_8601 wrote; nullopt for any other text.
std::optional<LocalTime> parse_iso_8601(std::string_view text);
// The instant as seconds since 1970-01-01T00:00:00Z: local times of different offsets (before
// and after a clock change) compare by when they happened.
std::int64_t utc_seconds(const LocalTime& t);

}  // namespace ktx37
