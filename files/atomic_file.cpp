#include "files/atomic_file.h"

#include <system_error>

#include "files/errno_text.h"
#include "files/replace_file.h"

namespace ktx37 {

namespace {
// As many links as the system follows in one path before it gives up.
constexpr int kMaxLinks = 40;

std::string errc_text(std::errc err) { return std::make_error_code(err).message(); }
}  // namespace

std::optional<std::filesystem::path> write_target(const std::filesystem::path& path, std::string& error) {
  std::filesystem::path target = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) return target;
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) {
      error = target.string() + ": " + ec.message();
      return std::nullopt;
    }
    // A relative link is read from the folder that holds it.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  error = path.string() + ": " + errc_text(std::errc::too_many_symbolic_link_levels);
  return std::nullopt;
}

std::string replace_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::string error;
  const auto target = write_target(path, error);
  if (!target) return error;
  std::error_code ec;
  const auto status = std::filesystem::status(*target, ec);
  if (std::filesystem::is_directory(status)) return target->string() + ": " + errc_text(std::errc::is_a_directory);
  // A pipe, socket or device is never written into, nor swapped for a file.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return target->string() + ": " + kNotARegularFile;
  return platform::replace_file(*target, bytes);
}

}  // namespace ktx37
