/*
 * access() with W_OK checks against the real user and group IDs.
 */
#include "files/may_write.h"

#include <unistd.h>

namespace ktx37::platform {

bool may_write(const std::filesystem::path& file_or_folder) { return ::access(file_or_folder.c_str(), W_OK) == 0; }

}  // namespace ktx37::platform
