#pragma once
// The temporary files of a save: .NAME.PID.N.tmp beside the target NAME, PID the saving process
// and N a count within it. A save cut short can leave one behind; the next save of the same
// target removes those whose process no longer runs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ktx37 {

using ProcessId = unsigned long;

// The folder that holds `path` ("." for a bare name).
std::filesystem::path folder_of(const std::filesystem::path& path);

// The next temporary name of the target for the process `self`.
std::filesystem::path next_temp_name(const std::filesystem::path& target, ProcessId self);

// The process that a temporary name of the target carries, or nullopt for any other name.
std::optional<ProcessId> temp_owner(const std::string& name, const std::filesystem::path& target);

// Removes the target's temporaries whose process has ended; those of a save under way in
// another process, of other targets, and other names stay.
void remove_stale_temporaries(const std::filesystem::path& target, const std::function<bool(ProcessId)>& ended);

}  // namespace ktx37
