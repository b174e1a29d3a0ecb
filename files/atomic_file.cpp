#include "files/atomic_file.h"

#include <system_error>

#include "files/errno_text.h"
#include "files/may_write.h"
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

namespace {
// The regular file (or the name of a new one) that a save to `path` writes; nullopt with the
// reason in `error` when there is none.
std::optional<std::filesystem::path> regular_target(const std::filesystem::path& path, std::string& error) {
  auto target = write_target(path, error);
  if (!target) return std::nullopt;
  std::error_code ec;
  const auto status = std::filesystem::status(*target, ec);
  if (std::filesystem::is_directory(status)) {
    error = target->string() + ": " + errc_text(std::errc::is_a_directory);
    return std::nullopt;
  }
  // A pipe, socket or device is never written into, nor swapped for a file.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = target->string() + ": " + kNotARegularFile;
    return std::nullopt;
  }
  return target;
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}
}  // namespace

std::string save_refusal(const std::filesystem::path& path) {
  std::string error;
  const auto target = regular_target(path, error);
  if (!target) return error;
  std::error_code ec;
  const std::filesystem::path folder = folder_of(*target);
  if (!std::filesystem::is_directory(folder, ec))
    return folder.string() + ": " + errc_text(std::errc::no_such_file_or_directory);
  // A file that may be written is written in place where its folder takes no new file.
  if (platform::may_write(folder) || (std::filesystem::exists(*target, ec) && platform::may_write(*target))) return "";
  return target->string() + ": " + errc_text(std::errc::permission_denied);
}

std::string replace_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, Clock& clock) {
  std::string error;
  const auto target = regular_target(path, error);
  if (!target) return error;
  return platform::replace_file(*target, bytes, clock);
}

}  // namespace ktx37
