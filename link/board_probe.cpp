// The probe scan: the probe frame on ports 1 to 16, the first port that answers wins.
#include "link/board_link.h"

namespace ktx37 {

ProbeOutcome BoardLink::probe_once(bool& other_bytes) {
  other_bytes = false;
  port_.clear();
  port_.send(frame_templates().probe_cmd);
  // A port that fails while waiting ends its wait at once and cannot match.
  switch (wait_for_more_than(kProbeReplySize - 1, kProbeWait)) {
    case Wait::Arrived: {
      const auto block = port_.read_all();
      if (!block) return ProbeOutcome::Failed;
      other_bytes = !starts_with_frame(*block, frame_templates().probe_ack);
      return other_bytes ? ProbeOutcome::WrongAnswer : ProbeOutcome::Answered;
    }
    case Wait::TimedOut: {
      // The board's reply, come too late, is no answer; anything else is other bytes.
      const auto block = port_.read_all();
      other_bytes = block && !block->empty() && !starts_with_frame(*block, frame_templates().probe_ack);
      return ProbeOutcome::NoAnswer;
    }
    case Wait::PortFailed: return ProbeOutcome::Failed;
  }
  return ProbeOutcome::Failed;
}

bool BoardLink::let_line_go_quiet() {
  const Micros start = clock_.now();
  for (;;) {
    if (!port_.read_all()) return false;
    switch (wait_for_more_than(0, kQuietGap)) {
      case Wait::TimedOut: return true;
      case Wait::PortFailed: return false;
      case Wait::Arrived:
        if (clock_.now() - start > kQuietLimit) return false;
        break;
    }
  }
}

PortTry BoardLink::probe_port(int number) {
  PortTry tried{number, ProbeOutcome::NoAnswer, {}};
  port_.select(number);
  if (port_.is_open()) port_.close();
  tried.open = port_.open();
  if (!tried.open) {
    tried.outcome = ProbeOutcome::NotOpened;
    return tried;
  }
  bool other_bytes = false;
  tried.outcome = probe_once(other_bytes);
  // Something else came than the reply: the line was not quiet when the probe went out.
  if (other_bytes && let_line_go_quiet()) tried.outcome = probe_once(other_bytes);
  port_.close();
  return tried;
}

bool BoardLink::where_board() {
  view_.set_status(kStatusProbe);
  pump_.let_events_run();
  tried_.clear();

  // A failing port operation never stops the scan: a port that does not open costs no wait.
  const int last = only_port_ ? only_port_ : kPortCount;
  for (int number = only_port_ ? only_port_ : 1; number <= last; ++number) {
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
