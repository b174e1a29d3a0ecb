#include "link/qt/qt_link_clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <thread>

#include "link/serial_port.h"

namespace ktx37 {

namespace {
// Longest wait without looking at window events: short enough to stay responsive.
constexpr Micros kSlice = 10ms;
}  // namespace

Micros SteadyClock::now() {
  return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyClock::sleep(Micros duration) { std::this_thread::sleep_for(duration); }

void QtEventPump::let_events_run(Micros max_wait, bool wake_on_data) {
  QCoreApplication::processEvents();
  if (max_wait <= Micros{0}) return;
  const Micros wait = std::min(max_wait, kSlice);
  if (wake_on_data && port_) {
    port_->wait_for_data(wait);
  } else {
    std::this_thread::sleep_for(wait);
  }
}

}  // namespace ktx37
