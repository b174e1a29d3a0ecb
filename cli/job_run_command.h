#pragma once
// The subcommands of `ktx37ctl job` that program orders and tell how far they are: run and
// status. args[0] is the job subcommand's own name ("run"); each returns the exit status.

#include <QStringList>

#include <istream>

namespace ktx37 {

// job run JOB [--port PATH] [--labels FILE.pdf | --print PRINTER] [--size NAME] [--yes] [--trace FILE]
// [--no-record]: one pager per Enter (or per input line without a terminal).
int run_job_run_command(const QStringList& args);
// The same with the presses read from `presses`; `interactive` tells whether that is a terminal.
int run_job_run_command(const QStringList& args, std::istream& presses, bool interactive);
// job status JOB [--json]
int run_job_status_command(const QStringList& args);

}  // namespace ktx37
