#include "production/qt/qt_local_time.h"

namespace ktx37 {

namespace {
LocalTime local_time_of(const QDateTime& moment) {
  const QDate d = moment.date();
  const QTime t = moment.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), moment.offsetFromUtc()};
}
}  // namespace

std::optional<LocalTime> exact_local_time(const QString& iso) {
  // The record's own spelling only (Qt's reading would also take no offset, "Z", milliseconds).
  return parse_iso_8601(iso.toStdString());
}

LocalTime local_time_now() {
  if (qEnvironmentVariableIsSet(kTestClockVariable)) {
    if (const auto fixed = exact_local_time(qEnvironmentVariable(kTestClockVariable))) return *fixed;
  }
  return local_time_of(QDateTime::currentDateTime());
}

}  // namespace ktx37
