/*
 * Compares two paths for identity; any filesystem error counts as different files.
 */
#include "files/same_file.h"

namespace ktx37 {

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace ktx37
