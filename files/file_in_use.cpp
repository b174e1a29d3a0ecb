/*
 * Names the first kept file that same_file finds equal to `file`; empty when none matches.
 */
#include "files/file_in_use.h"

#include "files/same_file.h"

namespace ktx37 {

std::string file_in_use_refusal(const std::filesystem::path& file, const std::vector<FileInUse>& in_use) {
  for (const FileInUse& used : in_use)
    if (same_file(file, used.file)) return "it is " + used.what;
  return {};
}

}  // namespace ktx37
