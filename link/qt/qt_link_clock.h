#pragma once
// The real clock and event pump of the board link: the steady clock, a blocking sleep, and
// window events run between short waits on the port (or plain sleeps) of at most 10 ms.

#include "link/link_clock.h"
#include "link/precise_timers.h"

namespace ktx37 {

class SystemSerialPort;

class SteadyClock : public Clock {
 public:
  Micros now() override;
  void sleep(Micros duration) override;

 private:
  platform::PreciseTimers precise_;  // while the clock lives: one dialog or one command
};

class QtEventPump : public EventPump {
 public:
  // `port` may be null: then every wait is a plain sleep.
  explicit QtEventPump(SystemSerialPort* port) : port_(port) {}
  void let_events_run(Micros max_wait, bool wake_on_data) override;

 private:
  SystemSerialPort* port_;
};

}  // namespace ktx37
