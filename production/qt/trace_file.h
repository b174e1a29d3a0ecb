#pragma once
// The line trace's file as the window and ktx37ctl open it: named by an option or by
// KTX37_TRACE, spelled as the file system spells it, and appended to in one write per run.

#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/append_line.h"
#include "files/qt/local_path.h"
#include "link/line_trace.h"
#include "production/local_time.h"
#include "production/qt/qt_local_time.h"

namespace ktx37 {

// The file that KTX37_TRACE names; empty when it names none.
inline QString trace_file_from_environment() { return qEnvironmentVariable(kTraceVariable); }

// The line trace to the file `name`; null, so that nothing is traced, when the name is empty.
// A file that cannot be opened is told through `tell`, and nothing is traced.
inline std::unique_ptr<LineTrace> open_line_trace(const QString& name, LineTrace::Tell tell) {
  if (name.isEmpty()) return nullptr;
  const std::filesystem::path file = local_path(name);
  return std::make_unique<LineTrace>(
      name.toStdString(), [file](std::string_view text) { return platform::append_line(file, {}, text); },
      std::move(tell));
}

// The date and time in the first line of a traced command.
inline std::string trace_time_now() { return iso_8601(local_time_now()); }

}  // namespace ktx37
