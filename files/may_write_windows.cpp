/*
 * Asks _waccess for write permission, its mode 2; any failure answers false.
 */
#include "files/may_write.h"

#include <io.h>

namespace ktx37::platform {

bool may_write(const std::filesystem::path& file_or_folder) {
  constexpr int kWrite = 2;
  return ::_waccess(file_or_folder.c_str(), kWrite) == 0;
}

}  // namespace ktx37::platform
