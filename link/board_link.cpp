#include "link/board_link.h"

namespace ktx37 {

void BoardLink::delay_ms(int ms) {
  const Micros wait{std::chrono::milliseconds(ms)};
  const Micros t0 = clock_.now();
  for (Micros passed = Micros{0}; passed < wait; passed = clock_.now() - t0) { pump_.let_events_run(wait - passed); }
}

BoardLink::Wait BoardLink::wait_for_more_than(int count, Micros limit) {
  const Micros t0 = clock_.now();
  for (;;) {
    const Micros passed = clock_.now() - t0;
    if (passed > limit) return Wait::TimedOut;
    const auto waiting = port_.waiting();
    if (!waiting) return Wait::PortFailed;
    if (*waiting > count) return Wait::Arrived;
    // Wake as soon as bytes arrive: a reply may come in one burst, even just before the limit.
    // Just past the limit otherwise, so that the next pass finds the time up.
    pump_.let_events_run(limit - passed + 1us, true);
  }
}

void BoardLink::reset_progress() {
  progress_ = 0;
  view_.set_progress_value(progress_);
  pump_.let_events_run();
}

void BoardLink::start_progress(int strt, int stp, ProgressColour colour, const char* status) {
  progress_ = strt;
  view_.set_progress_max(stp - strt);
  view_.set_progress_value(progress_);
  view_.set_progress_colour(colour);
  view_.set_status(status);
  pump_.let_events_run();
}

void BoardLink::pace_chunk(int count) {
  for (int i = 0; i < count; ++i) {
    delay_ms(kByteWaitMs);
    view_.set_progress_value(++progress_);
    pump_.let_events_run();
  }
}

bool BoardLink::pace_read_chunk(int count, Bytes& held) {
  const auto reply_size = static_cast<std::size_t>(read_reply_size(count));
  const int chunk_end = progress_ + count;
  bool tested = false;  // the reply's bytes failed: they never pass later
  for (int i = 0; i < count; ++i) {
    delay_ms(kByteWaitMs);
    view_.set_progress_value(++progress_);
    pump_.let_events_run();
    if (tested) continue;
    const auto waiting = port_.waiting();
    if (!waiting || held.size() + static_cast<std::size_t>(*waiting) < reply_size) continue;
    const auto arrived = port_.read_all();
    if (!arrived) continue;  // the block read at the end of the pace tells it
    held.insert(held.end(), arrived->begin(), arrived->end());
    if (held.size() < reply_size) continue;
    tested = true;
    // Only the reply itself is taken early: bytes shifted by a stray byte ahead of it may pass
    // the sum, but never begin as the reply. The block after the whole pace judges them.
    const auto reply = std::span<const std::uint8_t>(held).first(reply_size);
    if (!starts_as_read_reply(reply, count) || !reply_sum_ok(reply)) continue;
    // What followed the reply would have been part of its block after the whole pace.
    held.resize(reply_size);
    progress_ = chunk_end;
    view_.set_progress_value(progress_);
    pump_.let_events_run();
    return true;
  }
  return false;
}

}  // namespace ktx37
