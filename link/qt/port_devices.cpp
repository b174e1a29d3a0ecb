/*
 * Chooses the devices behind port numbers: the KTX37_PORTS list when that variable is set, else
 * the system's ports.
 */
#include "link/qt/port_devices.h"

#include <QSerialPortInfo>
#include <QtGlobal>

#include "link/port_names.h"
#include "link/serial_port.h"

namespace ktx37 {

std::vector<std::string> board_port_devices() {
  // Being set is enough: an empty value still replaces the system's ports.
  if (qEnvironmentVariableIsSet("KTX37_PORTS")) {
    return ports_from_list(qEnvironmentVariable("KTX37_PORTS").toStdString());
  }
#ifdef Q_OS_WIN
  return com_port_names();
#else
  std::vector<std::string> devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    devices.push_back(info.systemLocation().toStdString());
  }
  return order_serial_devices(std::move(devices), kPortCount);
#endif
}

}  // namespace ktx37
