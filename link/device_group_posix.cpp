#include "link/device_group.h"

#include <grp.h>
#include <sys/stat.h>

#include <vector>

namespace ktx37 {

std::string device_group(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  // Joining a group helps only when the group may read and write the device; the root group
  // is never the answer.
  const mode_t group_rw = S_IRGRP | S_IWGRP;
  if (info.st_gid == 0 || (info.st_mode & group_rw) != group_rw) return {};
  std::vector<char> buffer(16384);
  group entry{};
  group* found = nullptr;
  if (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return found->gr_name;
}

}  // namespace ktx37
