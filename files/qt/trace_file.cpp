#include "files/qt/trace_file.h"

#include "files/append_line.h"
#include "files/qt/local_path.h"
#include "files/same_file.h"

namespace ktx37 {

AppendText trace_file_append(const QString& name, const std::vector<FileInUse>& in_use) {
  const std::filesystem::path file = local_path(name);
  for (const FileInUse& used : in_use) {
    if (same_file(file, used.file)) return [reason = "it is " + used.what](std::string_view) { return reason; };
  }
  return [file](std::string_view text) { return platform::append_line(file, {}, text); };
}

}  // namespace ktx37
