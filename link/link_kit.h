#pragma once
// A serial port with the clock and event pump that wait on it: what a programming dialog,
// the command line or a test needs to run the board link.

#include <functional>
#include <memory>

#include "link/link_clock.h"
#include "link/serial_port.h"

namespace ktx37 {

struct LinkKit {
  std::unique_ptr<SerialPort> port;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<EventPump> pump;  // waits on the port: declared last, destroyed first
};

using LinkFactory = std::function<LinkKit()>;

}  // namespace ktx37
