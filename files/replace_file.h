#pragma once
// The system's part of the safe save, one source file per system.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "link/link_clock.h"

namespace ktx37::platform {

// Stores `bytes` as the whole content of `target`, a file path with no link left to follow:
// the bytes go into a new file in the same folder, are flushed to disk, and the new file is then
// moved over the target, so the old content stays intact until the new one is complete. An
// existing target keeps its permissions. Returns an empty string on success, else the reason.
// Where the system refuses the move while another program holds the target open (Windows), the
// move is tried again by `clock` for a bounded time (files/busy_file.h).
std::string replace_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, Clock& clock);

}  // namespace ktx37::platform
