/*
 * Folder step shared by both systems' appenders: creates the missing parent folders and reports a
 * failure as message text.
 */
#include "files/append_line.h"

namespace ktx37::platform {

std::string make_folder_of(const std::filesystem::path& file) {
  if (!file.has_parent_path()) return {};
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return ec ? ec.message() : std::string();
}

}  // namespace ktx37::platform
