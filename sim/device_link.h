#pragma once
// The link that ktx37sim --link makes to its terminal, so that a fixed path names the board.
// Only such a link is ever replaced or removed: whatever else sits at the path stays.

#include <filesystem>
#include <string>

namespace ktx37 {

// Makes `path` a symbolic link to `device`. A link that an earlier simulator left there (one
// into the folder of `device`, e.g. /dev/pts) is replaced; any other file, folder or link is
// refused. Returns why it could not be made, or an empty text.
std::string make_device_link(const std::filesystem::path& path, const std::string& device);

// Removes `path` when it is still the link to `device`.
void remove_device_link(const std::filesystem::path& path, const std::string& device);

}  // namespace ktx37
