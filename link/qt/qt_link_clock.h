#pragma once
// The real clock and event pump of the board link: the steady clock, a blocking sleep, and
// window events run between short waits on the port (or plain sleeps) of at most 10 ms.

#include "link/link_clock.h"

namespace ktx37 {

class QtSerialPort;

class SteadyClock : public Clock {
 public:
  SteadyClock();  // also makes this thread's sleeps precise
  Micros now() override;
  void sleep(Micros duration) override;
};

class QtEventPump : public EventPump {
 public:
  // `port` may be null: then every wait is a plain sleep.
  explicit QtEventPump(QtSerialPort* port) : port_(port) {}
  void let_events_run(Micros max_wait, bool wake_on_data) override;

 private:
  QtSerialPort* port_;
};

}  // namespace ktx37
