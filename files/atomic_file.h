#pragma once
// Replacing a file as a whole: the bytes go into a new file beside it, which is flushed to disk
// and then renamed over the target, so the old file stays intact until the new one is complete.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "files/busy_file.h"

namespace ktx37 {

// The file that writing to `path` reaches. Links are followed as an open for writing follows
// them: a link whose file is missing names the file to create. nullopt, with the reason in
// `error`, when the links go round in a loop.
std::optional<std::filesystem::path> write_target(const std::filesystem::path& path, std::string& error);

// Why a save to `path` cannot go ahead, or an empty string when it can: the path names a folder
// or something other than a regular file, or this user may write neither the file nor its folder.
// Asks the file system only; nothing is created or changed.
std::string save_refusal(const std::filesystem::path& path);

// Returns an empty string on success, else the reason. A link is followed: the file it names
// is created or replaced and the link stays. Only a regular file is replaced. An existing
// target keeps its permissions. Where another program holds the target open for a moment, the
// replace waits for it by `clock` (kBusyFileWait at most).
std::string replace_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         Clock& clock = sleeping_clock());

}  // namespace ktx37
