#pragma once
// Process ids for the tests of stale temporary files, one source file per system.

#include "files/temp_names.h"

namespace ktx37::test {

// The id of this test process.
ProcessId this_process_id();
// The id of a process that was started and has ended.
ProcessId finished_process_id();

}  // namespace ktx37::test
