#include "cli/job_command.h"

#include "cli/console.h"
#include "cli/job_make_commands.h"

namespace ktx37 {

namespace {

const char* const kJobUsage =
    "Usage: ktx37ctl job COMMAND [options] [arguments]\n"
    "\n"
    "Commands:\n"
    "  new JOB --template T.tbl (--list ORDER.csv | --first C [--step S] --count N)\n"
    "                       make a job file from a list of pagers or a plan of capcodes\n"
    "  split JOB --parts N  split the rows left to do into N job files, one per bench\n"
    "\n"
    "'ktx37ctl job COMMAND --help' describes the options of a command.\n";

}  // namespace

int run_job_command(const QStringList& args) {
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
  print_error("unknown job command '" + command + "' (see 'ktx37ctl job --help')");
  return kExitUsage;
}

}  // namespace ktx37
