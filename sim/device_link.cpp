/*
 * Makes and removes the --link symbolic link to the simulated terminal. An existing link into the
 * device's folder is replaced and anything else at the path is refused. Removal happens only while
 * the path still points at this device. Failures come back as the error code's message.
 */
#include "sim/device_link.h"

#include <system_error>

namespace ktx37 {

namespace {

namespace fs = std::filesystem;

// The target of the symbolic link at `path`; empty when it is no symbolic link.
fs::path link_target(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return {};
  const fs::path target = fs::read_symlink(path, ec);
  return ec ? fs::path{} : target;
}

}  // namespace

std::string make_device_link(const fs::path& path, const std::string& device) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (fs::exists(status)) {
    const fs::path target = link_target(path);
    // For example, a stale link to /dev/pts/3 is replaced when the device is /dev/pts/7, while a
    // link elsewhere stays.
    if (target.empty() || target.parent_path() != fs::path(device).parent_path()) {
      return "it exists and is not a link to a terminal";
    }
    fs::remove(path, ec);
    if (ec) return ec.message();
  }
  fs::create_symlink(device, path, ec);
  return ec ? ec.message() : std::string{};
}

void remove_device_link(const fs::path& path, const std::string& device) {
  if (link_target(path) != fs::path(device)) return;
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace ktx37
