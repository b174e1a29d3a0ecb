#pragma once
// The serial devices that the probe scan tries as ports 1 to 16.

#include <string>
#include <vector>

namespace ktx37 {

// KTX37_PORTS (colon-separated device paths) when it is set; else, on Linux, the serial
// devices present, USB adapters first; on Windows COM1 to COM16.
std::vector<std::string> board_port_devices();

}  // namespace ktx37
