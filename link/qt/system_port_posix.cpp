/*
 * On Unix systems the system port is a QtSerialPort over the given devices.
 */
#include "link/qt/qt_serial_port_posix.h"
#include "link/qt/system_port.h"

namespace ktx37 {

std::unique_ptr<SystemSerialPort> make_system_port(std::vector<std::string> devices) {
  return std::make_unique<QtSerialPort>(std::move(devices));
}

}  // namespace ktx37
