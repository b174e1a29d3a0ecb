/*
 * Turns the results of a probe scan into text for the operator. port_row joins a port's details
 * with its result and looks up the owning group only when opening was refused for permission.
 * outcome_text words one result, and port_table lays the rows out in padded columns, then adds a
 * Linux group fix for each port that could not be opened for lack of permission.
 */
#include "link/port_report.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "link/board_link.h"
#include "link/device_group.h"

namespace ktx37 {

namespace {

// Port, Device, Description, USB, Serial number, Result; the last is left out when no row was
// probed.
constexpr std::size_t kColumns = 6;
using Cells = std::array<std::string, kColumns>;

std::string or_dash(const std::string& text) { return text.empty() ? "-" : text; }

// Joining a group takes effect at the next login.
std::string permission_fix(const PortRow& row) {
  const std::string& device = row.details.device;
  // The command names dialout when the owning group is not known.
  const std::string group = row.group.empty() ? "dialout" : row.group;
  const std::string command = "\"sudo usermod -aG " + group + " $USER\", then log in again.";
  const std::string port = "Port " + std::to_string(row.number) + " (" + device + "): ";
  if (row.group.empty()) return port + "on Linux, join the group that owns the device (often dialout): " + command;
  return port + "on Linux, the group \"" + group + "\" owns the device; join it with " + command;
}

}  // namespace

PortRow port_row(const SerialPort& port, int number, std::optional<PortTry> tried) {
  PortRow row{number, port.details(number), std::move(tried), {}};
  // The group is looked up only for a refused permission, the one case whose fix needs it.
  if (row.tried && row.tried->open.status == OpenStatus::Permission) row.group = device_group(row.details.device);
  return row;
}

std::string outcome_text(const PortTry& tried) {
  // The probe outcome is worded first; only NotOpened falls through to the reason the port did not
  // open.
  switch (tried.outcome) {
    case ProbeOutcome::Answered: return "the board answers";
    case ProbeOutcome::NoAnswer:
      // The wait is shown in whole milliseconds, e.g. "no answer within 200 ms".
      return "no answer within " +
             std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(kProbeWait).count()) + " ms";
    case ProbeOutcome::WrongAnswer: return "an answer that is not the board's";
    case ProbeOutcome::Failed: return "failed while waiting for an answer";
    case ProbeOutcome::NotOpened: break;
  }
  switch (tried.open.status) {
    case OpenStatus::Permission: return "permission denied";
    case OpenStatus::Busy: return "in use by another program";
    // Any other status shows its reason, or "-" when the reason is empty.
    default: return "cannot be opened: " + or_dash(tried.open.reason);
  }
}

std::string port_table(const std::vector<PortRow>& rows) {
  if (rows.empty()) return "No serial port to try.";
  const bool probed = std::any_of(rows.begin(), rows.end(), [](const PortRow& row) { return row.tried.has_value(); });
  const std::size_t columns = probed ? kColumns : kColumns - 1;

  std::vector<Cells> table = {{"Port", "Device", "Description", "USB", "Serial number", "Result"}};
  for (const PortRow& row : rows) {
    const PortDetails& d = row.details;
    table.push_back({std::to_string(row.number), d.device, or_dash(d.description), or_dash(d.usb_id),
                     or_dash(d.serial_number), row.tried ? outcome_text(*row.tried) : "-"});
  }
  // Widths are taken over the header too: the column "Port" is at least 4 wide.
  std::array<std::size_t, kColumns> widths{};
  for (const Cells& cells : table) {
    for (std::size_t c = 0; c < kColumns; ++c) widths[c] = std::max(widths[c], cells[c].size());
  }

  std::string text;
  for (const Cells& cells : table) {
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) {
      line += cells[c];
      // Each cell is padded to its column width plus two spaces, except the last column, so lines
      // have no trailing blanks; "1" under "Port" gets 5 spaces.
      if (c + 1 < columns) line += std::string(widths[c] - cells[c].size() + 2, ' ');
    }
    text += line + '\n';
  }
  for (const PortRow& row : rows) {
    // Only ports that were probed and refused for permission get a fix line.
    if (row.tried && row.tried->outcome == ProbeOutcome::NotOpened && row.tried->open.status == OpenStatus::Permission)
      text += permission_fix(row) + '\n';
  }
  // Drops the final newline; the header line makes the text non-empty here.
  text.pop_back();
  return text;
}

}  // namespace ktx37
