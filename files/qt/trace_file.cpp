/*
 * Builds the trace file's append, refusing up front when the path names a file the command keeps.
 */
#include "files/qt/trace_file.h"

#include "files/append_line.h"
#include "files/qt/local_path.h"

namespace ktx37 {

AppendText trace_file_append(const QString& name, const std::vector<FileInUse>& in_use) {
  const std::filesystem::path file = local_path(name);
  // The refusal is worked out once; every later call returns that same text.
  if (std::string refusal = file_in_use_refusal(file, in_use); !refusal.empty())
    return [reason = std::move(refusal)](std::string_view) { return reason; };
  return [file](std::string_view text) { return platform::append_line(file, {}, text); };
}

}  // namespace ktx37
