// The probe scan: the probe frame on ports 1 to 16, the first port that answers wins.
#include "link/board_link.h"

namespace ktx37 {

PortTry BoardLink::probe_port(int number) {
  PortTry tried{number, ProbeOutcome::NoAnswer, {}};
  port_.select(number);
  if (port_.is_open()) port_.close();
  tried.open = port_.open();
  if (!tried.open) {
    tried.outcome = ProbeOutcome::NotOpened;
    return tried;
  }
  port_.clear();
  port_.send(frame_templates().probe_cmd);
  // A port that fails while waiting ends its wait at once and cannot match.
  switch (wait_for_more_than(kProbeReplySize - 1, kProbeWait)) {
    case Wait::Arrived: {
      const auto block = port_.read_all();
      if (!block) {
        tried.outcome = ProbeOutcome::Failed;
      } else {
        tried.outcome =
            starts_with_frame(*block, frame_templates().probe_ack) ? ProbeOutcome::Answered : ProbeOutcome::WrongAnswer;
      }
      break;
    }
    case Wait::TimedOut: break;
    case Wait::PortFailed: tried.outcome = ProbeOutcome::Failed; break;
  }
  port_.close();
  return tried;
}

bool BoardLink::where_board() {
  view_.set_status(kStatusProbe);
  pump_.let_events_run();
  tried_.clear();

  // A failing port operation never stops the scan: a port that does not open costs no wait.
  for (int number = 1; number <= kPortCount; ++number) {
    tried_.push_back(probe_port(number));
    if (tried_.back().outcome == ProbeOutcome::Answered) return true;
  }
  messenger_.tell(kMsgNoBoard, MsgIcon::Exclamation, port_table(last_scan()));
  return false;
}

std::vector<PortRow> BoardLink::last_scan() const {
  std::vector<PortRow> rows;
  for (const PortTry& tried : tried_) {
    PortRow row = port_row(port_, tried.number, tried);
    if (!row.details.device.empty()) rows.push_back(std::move(row));  // else nothing was tried
  }
  return rows;
}

}  // namespace ktx37
