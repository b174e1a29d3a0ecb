#pragma once
// Time as the runs see it: the millisecond clock, the blocking sleep, and "let window events
// run". Tests drive a run with a fake clock; the real ones sleep on the port and the event loop.

#include <chrono>

namespace ktx37 {

using Micros = std::chrono::microseconds;
using namespace std::chrono_literals;

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic time. Finer than a millisecond, so that a wait of n ms lasts at least n ms.
  virtual Micros now() = 0;
  // Blocks for the given time; window events do not run meanwhile.
  virtual void sleep(Micros duration) = 0;
};

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets pending window events run, then waits at most `max_wait` for more to happen. With
  // wake_on_data the wait ends early when bytes arrive on the port. Returning early is
  // always allowed; callers test the clock again.
  virtual void let_events_run(Micros max_wait = Micros{0}, bool wake_on_data = false) = 0;
};

}  // namespace ktx37
