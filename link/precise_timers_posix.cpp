#include "link/precise_timers.h"

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace ktx37::platform {

// Without this every wait of the thread would overshoot by the default 50 us timer slack,
// several percent of a whole-table run.
PreciseTimers::PreciseTimers() {
#ifdef __linux__
  const int slack = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
  if (slack > 0) previous_ = static_cast<unsigned long>(slack);
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

PreciseTimers::~PreciseTimers() {
#ifdef __linux__
  if (previous_ > 0) prctl(PR_SET_TIMERSLACK, previous_, 0UL, 0UL, 0UL);
#endif
}

}  // namespace ktx37::platform
