#pragma once
// The subcommands of `ktx37ctl job` that make jobs: new (from a list or a plan) and split.
// args[0] is the job subcommand's own name ("new"); each returns the exit status.

#include <QString>
#include <QStringList>
#include <vector>

#include "job/order_problem.h"

namespace ktx37 {

// job new JOB --template T.tbl (--list ORDER.csv | --first C [--step S] --count N) ...
int run_job_new_command(const QStringList& args);
// job split JOB --parts N [--force]
int run_job_split_command(const QStringList& args);

// Tells every problem of an order on stderr, each with its line; true, told as `refused` ("no
// job written"), when they stop the job.
bool tell_problems(const QString& where, const std::vector<OrderProblem>& problems, Confirmed confirmed, bool plan,
                   const QString& refused = "no job written");

}  // namespace ktx37
