#pragma once
// The board link on real serial ports.

#include <string>
#include <vector>

#include "link/link_kit.h"

namespace ktx37 {

// Ports 1, 2, 3 ... are the given devices.
LinkKit make_qt_link_kit(std::vector<std::string> devices);
// Ports as board_port_devices() finds them now.
LinkKit make_qt_link_kit();

}  // namespace ktx37
