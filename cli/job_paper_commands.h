#pragma once
// The subcommands of `ktx37ctl job` that put an order on paper: export (the delivery list as CSV
// or PDF) and labels. args[0] is the job subcommand's own name; each returns the exit status.

#include <QStringList>

namespace ktx37 {

// job export JOB FILE.csv|FILE.pdf
int run_job_export_command(const QStringList& args);
// job labels JOB FILE.pdf [--rows 3,7-9] [--size 62x29]
int run_job_labels_command(const QStringList& args);

// Whether the arguments (without the program's name) paint into a PDF, which needs a
// QGuiApplication: job labels, and job export into a .pdf file.
bool job_command_paints(const QStringList& args);

}  // namespace ktx37
