/*
 * Gives POSIX process ids: getpid for this test, and a finished one from a child that exits at
 * once and is reaped.
 */
#include "tests/files/process_ids.h"

#include <sys/wait.h>
#include <unistd.h>

namespace ktx37::test {

ProcessId this_process_id() { return static_cast<ProcessId>(::getpid()); }

ProcessId finished_process_id() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return static_cast<ProcessId>(child);
}

}  // namespace ktx37::test
