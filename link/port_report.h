#pragma once
// Why the board was not found: every port tried, what is known of its device, and what
// happened there, as the details of "The Board is not responding!" and in ktx37ctl.

#include <optional>
#include <string>
#include <vector>

#include "link/serial_port.h"

namespace ktx37 {

enum class ProbeOutcome {
  Answered,     // the board's probe reply
  NoAnswer,     // no whole reply within the probe wait
  WrongAnswer,  // a reply that is not the board's
  Failed,       // the port failed while waiting
  NotOpened,    // see PortTry::open
};

// One port of a probe scan.
struct PortTry {
  int number = 0;
  ProbeOutcome outcome = ProbeOutcome::NoAnswer;
  PortOpen open;  // why it did not open
};

// One row of a port listing.
struct PortRow {
  int number = 0;
  PortDetails details;
  std::optional<PortTry> tried;  // unset: listed, not probed
  std::string group;             // the group that owns the device, when known
};

// The row of port `number` as the port tells of its device, with the group that owns the
// device when the user may not open it.
PortRow port_row(const SerialPort& port, int number, std::optional<PortTry> tried);

// What happened on the port, e.g. "no answer within 200 ms".
std::string outcome_text(const PortTry& tried);

// The rows in aligned columns under a header (the result column only when a row was
// probed), then for each port the user may not open the fix on Linux.
std::string port_table(const std::vector<PortRow>& rows);

}  // namespace ktx37
