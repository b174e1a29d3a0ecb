#pragma once
// The local clock read through Qt.

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

#include "production/local_time.h"

namespace ktx37 {

// For tests only: a moment in this variable, written exactly as the record writes one
// ("2026-12-13T10:42:07+01:00"), stands still as the local clock, so that runs on two systems
// or on either side of midnight give the same texts. Any other value is ignored.
inline constexpr const char* kTestClockVariable = "KTX37_TEST_CLOCK";

// The moment `iso` names when it is written exactly as iso_8601 writes one and is a real date
// and time; nullopt otherwise.
std::optional<LocalTime> exact_local_time(const QString& iso);

// The local clock, or the moment of kTestClockVariable when that is set and exact.
LocalTime local_time_now();

// The date and time in the first line of a traced command.
inline std::string trace_time_now() { return iso_8601(local_time_now()); }

}  // namespace ktx37
