#pragma once
// The group that owns a device: its members may open it (dialout for most serial devices).

#include <string>

namespace ktx37 {

// The name of the group that owns the file at `path` when joining it gives access (the group
// may read and write, and it is not root); empty otherwise, and always on Windows, where
// devices have no owning group.
std::string device_group(const std::string& path);

}  // namespace ktx37
