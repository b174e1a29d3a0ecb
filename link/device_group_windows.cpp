/*
 * Gives every path an empty group name, since Windows devices have no owning group.
 */
#include "link/device_group.h"

namespace ktx37 {

std::string device_group(const std::string&) { return {}; }

}  // namespace ktx37
