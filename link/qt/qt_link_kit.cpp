/*
 * Builds the link kit from a system port, a steady clock and an event pump.
 */
#include "link/qt/qt_link_kit.h"

#include "link/qt/port_devices.h"
#include "link/qt/qt_link_clock.h"
#include "link/qt/system_port.h"

namespace ktx37 {

LinkKit make_qt_link_kit(std::vector<std::string> devices) {
  auto port = make_system_port(std::move(devices));
  // The pump waits on the same port that the kit then holds, through a raw pointer.
  auto pump = std::make_unique<QtEventPump>(port.get());
  return {std::move(port), std::make_unique<SteadyClock>(), std::move(pump)};
}

LinkKit make_qt_link_kit() { return make_qt_link_kit(board_port_devices()); }

}  // namespace ktx37
