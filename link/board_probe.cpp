// The probe scan: the probe frame on ports 1 to 16, the first port that answers wins.
#include "link/board_link.h"

namespace ktx37 {

bool BoardLink::where_board() {
  view_.set_status(kStatusProbe);
  pump_.let_events_run();
  const FrameTemplates& frames = frame_templates();

  // A failing port operation never stops the scan: a port that does not open costs no wait,
  // one that fails while waiting ends its wait at once, and neither can match.
  for (int number = 1; number <= kPortCount; ++number) {
    port_.select(number);
    if (port_.is_open()) port_.close();
    if (!port_.open()) continue;
    port_.clear();
    port_.send(frames.probe_cmd);
    if (wait_for_more_than(kProbeReplySize - 1, kProbeWait) == Wait::Arrived) {
      const auto block = port_.read_all();
      if (block && starts_with_frame(*block, frames.probe_ack)) {
        port_.close();
        return true;
      }
    }
    port_.close();
  }
  messenger_.tell(kMsgNoBoard, MsgIcon::Exclamation);
  return false;
}

}  // namespace ktx37
