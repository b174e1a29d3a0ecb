#pragma once
// The line trace as the window and ktx37ctl open it: to the file named by an option or by
// KTX37_TRACE.

#include <QString>

#include <memory>
#include <vector>

#include "files/qt/trace_file.h"
#include "link/line_trace.h"

namespace ktx37 {

// The file that KTX37_TRACE names; empty when it names none.
inline QString trace_file_from_environment() { return qEnvironmentVariable(kTraceVariable); }

// The line trace to the file `name`; null, so that nothing is traced, when the name is empty.
// A file that cannot be opened, or that is one of `in_use`, is told through `tell`, and nothing
// is traced.
inline std::unique_ptr<LineTrace> open_line_trace(const QString& name, const std::vector<FileInUse>& in_use,
                                                  LineTrace::Tell tell) {
  if (name.isEmpty()) return nullptr;
  return std::make_unique<LineTrace>(name.toStdString(), trace_file_append(name, in_use), std::move(tell));
}

}  // namespace ktx37
