/*
 * Finds a device among the serial ports the system lists and copies out its description, USB
 * vendor:product and serial number. The list is fetched by the first call that names a device and
 * reused by later calls on the same object.
 */
#include "link/qt/port_details.h"

#include <QFileInfo>
#include <filesystem>

#include "link/port_names.h"

namespace ktx37 {

PortDetails SystemPortInfo::describe(const std::string& device) const {
  PortDetails details;
  details.device = device;
  if (device.empty()) return details;

  // The system's serial ports, matched by name or by the device a link leads to.
  std::error_code ec;
  const QString location = QString::fromStdString(device_location(device, std::filesystem::current_path(ec)));
  const QString canonical = QFileInfo(location).canonicalFilePath();
  if (!ports_) ports_ = QSerialPortInfo::availablePorts();
  for (const QSerialPortInfo& info : *ports_) {
    const QString system = info.systemLocation();
    // A port matches by its bare name, by its system path, or by the path with links resolved; an
    // empty canonical path, as for a location that does not exist, is never compared.
    if (info.portName() != location && system != location && (canonical.isEmpty() || system != canonical)) continue;
    details.description = info.description().toStdString();
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
      details.usb_id = QString("%1:%2")
                           .arg(info.vendorIdentifier(), 4, 16, QChar('0'))
                           .arg(info.productIdentifier(), 4, 16, QChar('0'))
                           .toStdString();
    }
    details.serial_number = info.serialNumber().toStdString();
    break;
  }
  return details;
}

}  // namespace ktx37
