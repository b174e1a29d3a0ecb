#pragma once
// ktx37ctl job: making, splitting and programming orders. args[0] is "job".

#include <QStringList>

namespace ktx37 {

int run_job_command(const QStringList& args);

}  // namespace ktx37
