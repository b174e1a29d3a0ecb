#pragma once
// A file that another program holds open for a moment (a reader of the same job file, a backup
// or a virus scanner looking at what was just saved) cannot be replaced on Windows until that
// program lets go. The replace is tried again, with pauses that sleep, for a bounded time.

#include <functional>

#include "link/link_clock.h"

namespace ktx37 {

// How long a replace waits at most for another program to let go of its target.
inline constexpr Micros kBusyFileWait = std::chrono::seconds(3);

enum class Attempt { Done, Busy, Failed };

// Calls `attempt` until it is Done or Failed, or until it has been Busy for `limit` by `clock`;
// the pauses between attempts grow from 10 ms to 200 ms. Returns the last attempt's outcome.
Attempt attempt_while_busy(const std::function<Attempt()>& attempt, Clock& clock, Micros limit = kBusyFileWait);

// The steady clock with a plain sleep, for waits outside a board run.
Clock& sleeping_clock();

}  // namespace ktx37
