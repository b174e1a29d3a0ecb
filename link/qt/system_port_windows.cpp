/*
 * On Windows the system port is a WindowsSerialPort whose details come from SystemPortInfo.
 */
#include <memory>

#include "link/qt/port_details.h"
#include "link/qt/system_port.h"
#include "link/windows_serial_port.h"

namespace ktx37 {

std::unique_ptr<SystemSerialPort> make_system_port(std::vector<std::string> devices) {
  // Shared by every call of the lambda, so the system's port list is fetched only once.
  auto info = std::make_shared<SystemPortInfo>();
  return std::make_unique<WindowsSerialPort>(std::move(devices),
                                             [info](const std::string& device) { return info->describe(device); });
}

}  // namespace ktx37
