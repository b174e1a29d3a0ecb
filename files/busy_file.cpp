/*
 * Retries an action that reports Busy, sleeping on a Clock between tries until it is Done or
 * Failed or the limit runs out; sleeping_clock gives steady-clock time with real sleeps.
 */
#include "files/busy_file.h"

#include <algorithm>
#include <thread>

namespace ktx37 {

namespace {
class SleepingClock : public Clock {
 public:
  Micros now() override {
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
  }
  void sleep(Micros duration) override { std::this_thread::sleep_for(duration); }
};
}  // namespace

Attempt attempt_while_busy(const std::function<Attempt()>& attempt, Clock& clock, Micros limit) {
  const Micros until = clock.now() + limit;
  Micros pause = std::chrono::milliseconds(10);
  for (;;) {
    const Attempt outcome = attempt();
    const Micros now = clock.now();
    if (outcome != Attempt::Busy || now >= until) return outcome;
    // Never sleeps past the deadline, so a last try comes right at it.
    clock.sleep(std::min(pause, until - now));
    pause = std::min<Micros>(pause * 2, std::chrono::milliseconds(200));
  }
}

Clock& sleeping_clock() {
  static SleepingClock clock;
  return clock;
}

}  // namespace ktx37
