#pragma once
// Whether this user may write a file, or create files in a folder: the system's rule, one
// source file per system.

#include <filesystem>

namespace ktx37::platform {

bool may_write(const std::filesystem::path& file_or_folder);

}  // namespace ktx37::platform
