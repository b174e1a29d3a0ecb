#pragma once
// The serial port of this system for the given devices (port 1 first): QSerialPort on Unix,
// the system's own serial calls on Windows. One source file per system.

#include <memory>
#include <string>
#include <vector>

#include "link/serial_port.h"

namespace ktx37 {

std::unique_ptr<SystemSerialPort> make_system_port(std::vector<std::string> devices);

}  // namespace ktx37
