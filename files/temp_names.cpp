/*
 * Builds, recognises and sweeps the hidden temporary names of a save. next_temp_name joins the
 * target name, the process id and a process-wide count. temp_owner parses such a name back to its
 * process id. remove_stale_temporaries lists the target's folder and deletes each name whose owner
 * `ended` reports gone.
 */
#include "files/temp_names.h"

#include <atomic>
#include <charconv>
#include <string_view>
#include <system_error>

namespace ktx37 {

namespace {
std::string temp_prefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }
constexpr std::string_view kTempSuffix = ".tmp";
}  // namespace

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::filesystem::path next_temp_name(const std::filesystem::path& target, ProcessId self) {
  // Atomic, so concurrent saves in one process draw distinct counts.
  static std::atomic<unsigned> counter{0};
  return folder_of(target) /
         (temp_prefix(target) + std::to_string(self) + "." + std::to_string(counter++) + std::string(kTempSuffix));
}

std::optional<ProcessId> temp_owner(const std::string& name, const std::filesystem::path& target) {
  const std::string prefix = temp_prefix(target);
  // For the target a.tbl, ".a.tbl.42.0.tmp" passes with the middle "42.0"; ".a.tbl..tmp" is too
  // short.
  if (name.size() <= prefix.size() + kTempSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kTempSuffix))
    return std::nullopt;
  const std::string_view middle(name.data() + prefix.size(), name.size() - prefix.size() - kTempSuffix.size());
  const auto dot = middle.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dot == std::string_view::npos || !digits(middle.substr(0, dot)) || !digits(middle.substr(dot + 1)))
    return std::nullopt;
  ProcessId pid = 0;
  const auto [end, ec] = std::from_chars(middle.data(), middle.data() + dot, pid);
  // A pid of 0, or one that overflows ProcessId, is refused.
  if (ec != std::errc() || pid == 0) return std::nullopt;
  return pid;
}

void remove_stale_temporaries(const std::filesystem::path& target, const std::function<bool(ProcessId)>& ended) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder_of(target), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const auto owner = temp_owner(it->path().filename().string(), target);
    std::error_code ignored;
    if (owner && ended(*owner)) std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace ktx37
