#pragma once
// ktx37ctl job: making, splitting and programming orders. args[0] is "job".

#include <QStringList>

#include "files/job_lock.h"

namespace ktx37 {

int run_job_command(const QStringList& args);

// This program as the holder of a job's lock: the user, this PC, and now.
LockHolder this_program();

}  // namespace ktx37
