/*
 * Writes a LocalTime as ISO 8601 text or as a file-name stamp. It reads back only text in exactly
 * the iso_8601 shape, and turns a time into UTC seconds so that times with different offsets
 * compare by the moment they name.
 */
#include "production/local_time.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ktx37 {

std::string iso_8601(const LocalTime& t) {
  // The sign is written separately from the absolute offset: -5400 s gives "-01:30". Any part of
  // the offset below a whole minute is dropped.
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

std::optional<LocalTime> parse_iso_8601(std::string_view text) {
  // "2026-12-12T10:31:05+01:00": digits at fixed places, the rest separators.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd+dd:dd";
  // The length is checked first, so the shape loop below never indexes past the text.
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char c = text[i];
    // A 'd' must be a digit, a '+' may be either sign, and every other character must match
    // exactly.
    const bool ok = kShape[i] == 'd' ? c >= '0' && c <= '9' : kShape[i] == '+' ? c == '+' || c == '-' : c == kShape[i];
    if (!ok) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    // The shape check leaves only digits here, so the parse always fills the value.
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
  };
  LocalTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2), 0};
  t.utc_offset_s = (text[19] == '-' ? -1 : 1) * (number(20, 2) * 3600 + number(23, 2) * 60);
  const std::chrono::year_month_day day{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                        std::chrono::day{static_cast<unsigned>(t.day)}};
  // day.ok() rejects dates such as February 30 or month 13. Second 60 is let through as a leap
  // second.
  if (!day.ok() || t.hour > 23 || t.minute > 59 || t.second > 60) return std::nullopt;
  return t;
}

std::int64_t utc_seconds(const LocalTime& t) {
  const std::chrono::sys_days day{std::chrono::year{t.year} / std::chrono::month{static_cast<unsigned>(t.month)} /
                                  std::chrono::day{static_cast<unsigned>(t.day)}};
  const std::int64_t days = day.time_since_epoch().count();
  // sys_days counts days from 1970-01-01, and the offset is subtracted: 10:31:05+01:00 becomes
  // 09:31:05Z.
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second - t.utc_offset_s;
}

}  // namespace ktx37
