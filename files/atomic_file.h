#pragma once
// Replacing a file as a whole: the bytes go into a new file beside it, which is flushed to disk
// and then renamed over the target, so the old file stays intact until the new one is complete.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace ktx37 {

// Returns an empty string on success, else the reason. A link is followed: the file it names
// is replaced. An existing target keeps its permissions.
std::string replace_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace ktx37
