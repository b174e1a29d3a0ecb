#pragma once
// The runs wait 3 ms a byte, hundreds of times a run: the system's timers must be precise to
// the millisecond meanwhile. One object for the time of a run, one source file per system.

namespace ktx37::platform {

class PreciseTimers {
 public:
  PreciseTimers();   // Linux: no timer slack for this thread; Windows: 1 ms timer resolution
  ~PreciseTimers();  // back to what the system had
  PreciseTimers(const PreciseTimers&) = delete;
  PreciseTimers& operator=(const PreciseTimers&) = delete;

 private:
  // Linux: the thread's slack before, in ns; Windows: 1 when the resolution was raised.
  unsigned long previous_ = 0;
};

}  // namespace ktx37::platform
