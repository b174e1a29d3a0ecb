#pragma once
// The local clock read through Qt.

#include <QDateTime>

#include <string>

#include "production/local_time.h"

namespace ktx37 {

inline LocalTime local_time_now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), now.offsetFromUtc()};
}

// The date and time in the first line of a traced command.
inline std::string trace_time_now() { return iso_8601(local_time_now()); }

}  // namespace ktx37
