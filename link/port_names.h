#pragma once
// Which serial device is port number 1, 2, 3 ... of the probe scan.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ktx37 {

// The devices of KTX37_PORTS: colon-separated paths, port 1 first. An empty entry leaves
// its port number without a device.
std::vector<std::string> ports_from_list(std::string_view list);

// Orders serial device names (with or without a folder): USB adapters first (ttyUSB*, then
// ttyACM*), then ttyS*, ttyAMA* and any others by name; each kind in numeric order
// (ttyS2 before ttyS10). Keeps the first `limit`.
std::vector<std::string> order_serial_devices(std::vector<std::string> devices, std::size_t limit);

// What to open for a port's device. A value with a '/' in it is a path, taken relative to
// `current_folder` unless it is absolute; a bare name (ttyUSB0, COM3) names one of the
// system's serial devices and is left for the serial port to find.
std::string device_location(const std::string& value, const std::filesystem::path& current_folder);

// Windows: COM1 to COM16.
std::vector<std::string> com_port_names();

}  // namespace ktx37
