/*
 * Serves as the entry point of ktx37ctl job. It drops "job" from the arguments and dispatches on
 * the next word to the make, run, paper and shop commands, each of which gets the remaining words
 * with its own name first. It also supplies this_program, the holder identity that job commands
 * pass when taking a job lock.
 */
#include "cli/job_command.h"

#include "cli/console.h"
#include "cli/job_make_commands.h"
#include "cli/job_paper_commands.h"
#include "cli/job_run_command.h"
#include "cli/job_shop_commands.h"
#include "production/qt/qt_local_time.h"

#include <QSysInfo>

namespace ktx37 {

namespace {

// Printed to stdout for help, and to stderr when no command is given.
const char* const kJobUsage =
    "Usage: ktx37ctl job COMMAND [options] [arguments]\n"
    "\n"
    "Commands:\n"
    "  new JOB --template T.tbl (--list ORDER.csv | --first C [--step S] --count N)\n"
    "                       make a job file from a list of pagers or a plan of capcodes\n"
    "  split JOB --parts N  split the rows left to do into N job files, one per bench\n"
    "  run JOB              program the pagers of a job, one per Enter, resuming where it stopped\n"
    "  status JOB           show the totals and rows of a job, also while it runs\n"
    "  export JOB FILE.csv|FILE.pdf\n"
    "                       write the delivery list of the done pagers\n"
    "  labels JOB FILE.pdf [--rows 3,7-9] [--size 62x29]\n"
    "                       write the labels of done pagers\n"
    "  push FILE.ktxjob     put a job file's order into the shop, where many benches run it\n"
    "  pull NAME FILE.ktxjob\n"
    "                       write an order of the shop back into a job file\n"
    "  release NAME ROW     hand a row under way on a bench back, once its pager is found\n"
    "\n"
    "With --shop URL (or KTX37_SHOP, for a JOB that is not a *.ktxjob file), new, run, status, export and\n"
    "labels take JOB as the name of an order in the shop.\n"
    "'ktx37ctl job COMMAND --help' describes the options of a command.\n";

}  // namespace

LockHolder this_program() {
  // USER is the usual variable on Unix-like systems and USERNAME on Windows. When neither is set
  // the user stays empty.
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  // The time is the local time in ISO 8601, taken at each call.
  return {user.toStdString(), QSysInfo::machineHostName().toStdString(), iso_8601(local_time_now())};
}

int run_job_command(const QStringList& args) {
  // rest[0] is the job command, such as "new", and each handler receives it as its args[0].
  const QStringList rest = args.mid(1);
  if (rest.isEmpty()) {
    print_error("job: no command given");
    std::fputs(kJobUsage, stderr);
    return kExitUsage;
  }
  const QString& command = rest.first();
  if (command == "-h" || command == "--help" || command == "help") {
    print_out(kJobUsage);
    return kExitOk;
  }
  if (command == "new") return run_job_new_command(rest);
  if (command == "split") return run_job_split_command(rest);
  if (command == "run") return run_job_run_command(rest);
  if (command == "status") return run_job_status_command(rest);
  if (command == "export") return run_job_export_command(rest);
  if (command == "labels") return run_job_labels_command(rest);
  if (command == "push") return run_job_push_command(rest);
  if (command == "pull") return run_job_pull_command(rest);
  if (command == "release") return run_job_release_command(rest);
  // Unknown words end here with a usage status, including an option placed before the command, as
  // in "job --shop URL run".
  print_error("unknown job command '" + command + "' (see 'ktx37ctl job --help')");
  return kExitUsage;
}

}  // namespace ktx37
