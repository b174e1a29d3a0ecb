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
  const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
  if (!moment.isValid()) return std::nullopt;
  // Qt also takes other spellings (no offset, "Z", milliseconds): only the record's own counts.
  const LocalTime local = local_time_of(moment);
  if (QString::fromStdString(iso_8601(local)) != iso) return std::nullopt;
  return local;
}

LocalTime local_time_now() {
  if (qEnvironmentVariableIsSet(kTestClockVariable)) {
    if (const auto fixed = exact_local_time(qEnvironmentVariable(kTestClockVariable))) return *fixed;
  }
  return local_time_of(QDateTime::currentDateTime());
}

}  // namespace ktx37
