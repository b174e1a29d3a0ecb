#pragma once
// What the system tells of a serial device (description, USB vendor:product, serial number),
// for the port listings of every system.

#include <QList>
#include <QSerialPortInfo>
#include <optional>
#include <string>

#include "link/serial_port.h"

namespace ktx37 {

class SystemPortInfo {
 public:
  // The details of `device` (a bare name such as "ttyUSB0" or "COM3", or a path); only the
  // device is filled in when the system does not list it.
  PortDetails describe(const std::string& device) const;

 private:
  mutable std::optional<QList<QSerialPortInfo>> ports_;  // found once, when first asked
};

}  // namespace ktx37
