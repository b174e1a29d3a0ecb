#pragma once
// The group that owns a device: its members may open it (dialout for most serial devices).

#include <string>

namespace ktx37 {

// The name of the group that owns the file at `path`; empty when it cannot be told, and
// always on Windows, where devices have no owning group.
std::string device_group(const std::string& path);

}  // namespace ktx37
