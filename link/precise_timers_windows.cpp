#include "link/precise_timers.h"

#include <windows.h>  // with timeBeginPeriod

namespace ktx37::platform {

namespace {
constexpr UINT kResolutionMs = 1;
}  // namespace

// Windows' sleeps last a whole timer period, 15.6 ms unless a program asks for less.
PreciseTimers::PreciseTimers() { previous_ = timeBeginPeriod(kResolutionMs) == TIMERR_NOERROR ? 1 : 0; }

PreciseTimers::~PreciseTimers() {
  if (previous_ != 0) timeEndPeriod(kResolutionMs);
}

}  // namespace ktx37::platform
