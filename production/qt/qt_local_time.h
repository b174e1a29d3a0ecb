#pragma once
// The local clock read through Qt.

#include <QDateTime>

#include "production/local_time.h"

namespace ktx37 {

inline LocalTime local_time_now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), now.offsetFromUtc()};
}

}  // namespace ktx37
