// The read, write and verify runs over the port that the probe selected.
#include <algorithm>
#include <span>

#include "link/board_link.h"

namespace ktx37 {

bool BoardLink::read_failed(bool close_port) {
  comm_err_ = true;
  if (close_port) port_.close();
  messenger_.tell(kMsgReadError);
  return false;
}

bool BoardLink::write_failed(bool close_port) {
  comm_err_ = true;
  if (close_port) port_.close();
  return false;
}

bool BoardLink::eep_readall(Table& read_tbl, int strt, int stp) {
  if (port_.is_open()) port_.close();
  if (!port_.open()) return read_failed(true);
  start_progress(strt, stp, ProgressColour::Read, kStatusRead);
  if (!port_.clear()) return read_failed(true);

  bool taken_early = false;
  while (strt <= stp) {
    const int count = std::min(kReadChunk, stp - strt + 1);
    // Bytes that followed a reply taken early belong to it, not to the next reply.
    if (taken_early && !port_.clear()) return read_failed(true);
    if (!port_.send(build_read_req(strt, count))) return read_failed(true);
    Bytes block;
    taken_early = pace_read_chunk(count, block);
    if (!taken_early) {
      // The pace ran out: whatever has arrived is the reply.
      const auto rest = port_.read_all();
      if (!rest) return read_failed(true);
      block.insert(block.end(), rest->begin(), rest->end());
      if (block.size() < 2) return read_failed(true);  // no reply at all
      // A reply that fails its checksum leaves the port open until the next run or the end
      // of the dialog.
      if (!reply_sum_ok(block)) return read_failed(false);
      if (block.size() < static_cast<std::size_t>(kPayloadOffset + count)) return read_failed(true);
    }
    std::copy_n(block.begin() + kPayloadOffset, count, read_tbl.begin() + strt);
    strt += kReadChunk;
  }
  port_.close();
  return true;
}

bool BoardLink::tbl_writeall(const Table& wri_tbl, int strt, int stp) {
  if (port_.is_open()) port_.close();
  comm_err_ = false;
  if (!port_.open()) return write_failed(true);
  start_progress(strt, stp, ProgressColour::Write, kStatusWrite);
  if (!port_.clear()) return write_failed(true);

  const FrameTemplates& frames = frame_templates();
  while (strt <= stp) {
    const int count = std::min(kWriteChunk, stp - strt + 1);
    const auto data = std::span<const std::uint8_t>(wri_tbl).subspan(strt, count);
    if (!port_.send(build_wri_req(strt, data))) return write_failed(true);
    pace_chunk(count);
    if (wait_for_more_than(kAckSize - 1, kAckWait) != Wait::Arrived) return write_failed(true);
    const auto block = port_.read_all();
    if (!block) return write_failed(true);
    // A wrong acknowledgement leaves the port open, as a wrong read checksum does.
    if (!starts_with_frame(*block, frames.wri_ack)) return write_failed(false);
    clock_.sleep(kChunkPause);
    strt += kWriteChunk;
  }
  port_.close();
  return true;
}

bool BoardLink::verify(const Table& tbl) {
  Table scratch{};
  comm_err_ = false;
  read_back_.reset();
  if (!eep_readall(scratch, 0, kTableSize - 1)) {
    // The read run has told it already; the operator sees it twice.
    messenger_.tell(kMsgReadError);
    return false;
  }
  view_.set_status(kStatusVerify);
  pump_.let_events_run();
  clock_.sleep(kVerifyPause);
  read_back_ = scratch;
  comm_err_ = scratch != tbl;
  messenger_.tell(comm_err_ ? kMsgVerifyError : kMsgVerifySuccess);
  return !comm_err_;
}

}  // namespace ktx37
