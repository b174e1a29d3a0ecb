#include "files/atomic_file.h"

#include <cerrno>

#include "files/errno_text.h"
#include "files/replace_file.h"

namespace ktx37 {

std::string replace_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(path, ec)) {
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) target = resolved;
  }
  if (std::filesystem::is_directory(target, ec)) return target.string() + ": " + errno_text(EISDIR);
  return platform::replace_file(target, bytes);
}

}  // namespace ktx37
