// ktx37ctl: table files and the programming board from the command line.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <memory>

#include "cli/board_commands.h"
#include "cli/console.h"
#include "cli/edit_commands.h"
#include "cli/file_commands.h"
#include "cli/job_command.h"
#include "cli/job_paper_commands.h"
#include "cli/series_command.h"
#include "cli/shop_commands.h"
#include "files/qt/local_path.h"
#include "job/labels/painting_app.h"
#include "production/qt/user_files.h"
#include "version.h"

namespace {
// Printed to stdout for help and to stderr when no command is given. Each subcommand has its own
// --help text.
const char* const kUsage =
    "Usage: ktx37ctl COMMAND [options] [arguments]\n"
    "\n"
    "Commands:\n"
    "  new [--force] FILE   write the table that the programmer starts with as a table file\n"
    "  show [--json] FILE   show what the programmer window shows for a table file\n"
    "  diff A B             list the fields in which two table files differ\n"
    "  set FILE NAME=VALUE...  change fields with the programmer window's rules\n"
    "  apply FILE JSON      change the fields that a show --json document holds\n"
    "  probe                find the programming board on the serial ports\n"
    "  read                 read a pager through the board\n"
    "  write                write a pager through the board\n"
    "  verify               compare a pager with a table\n"
    "  ports [--probe]      list the serial ports in the order that the board is searched\n"
    "  series FILE          write one pager after another, increasing the capcodes in FILE\n"
    "  record               print the path of the programming record\n"
    "  job COMMAND          make, split and program orders (see 'ktx37ctl job --help')\n"
    "  shop COMMAND         the shop's database: its tables and the pagers' history (see 'ktx37ctl shop --help')\n"
    "\n"
    "'ktx37ctl COMMAND --help' describes the options of a command.\n";

// The arguments as Qt reads them, except those that Qt's reading would change: a file name that
// is not UTF-8 keeps every byte. Windows hands Qt the arguments as UTF-16, which loses nothing.
QStringList arguments([[maybe_unused]] int argc, [[maybe_unused]] char* argv[]) {
  // QCoreApplication::arguments() decodes argv with the locale. On other systems than Windows, an
  // argument whose re-encoding differs from its raw bytes is replaced by local_text of those
  // bytes, so a file name that does not decode cleanly still names the same file. The loop stops
  // at the shorter of argv and the list.
  QStringList args = QCoreApplication::arguments();
#ifndef _WIN32
  for (int i = 0; i < argc && i < args.size(); ++i)
    if (QFile::encodeName(args[i]) != QByteArray(argv[i])) args[i] = ktx37::local_text(argv[i]);
#endif
  return args;
}
}  // namespace

int main(int argc, char* argv[]) {
  // Painting a PDF needs a QGuiApplication (offscreen: no display needed); everything else runs
  // on a QCoreApplication, without the GUI's platform.
  QStringList given;
  // No application exists yet: the arguments are decoded with the local 8-bit codec only to choose
  // which application class to make.
  for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  // Only a job subcommand that job_command_paints accepts gets painting_application; every other
  // command gets a plain QCoreApplication.
  const std::unique_ptr<QCoreApplication> app = ktx37::job_command_paints(given)
                                                    ? ktx37::painting_application(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
  // Set after the application exists, so that Qt's version and application name lookups see them.
  QCoreApplication::setApplicationName("ktx37ctl");
  QCoreApplication::setApplicationVersion(KTX37_VERSION);

  // mid(1) drops the program's name, so args[0] is the command that each run_*_command receives as
  // its own name.
  const QStringList args = arguments(argc, argv).mid(1);
  // Nothing given is a usage error, and the usage text goes to stderr; asking for help below
  // prints the same text to stdout and exits OK.
  if (args.isEmpty()) {
    ktx37::print_error("no command given");
    std::fputs(kUsage, stderr);
    return ktx37::kExitUsage;
  }
  const QString& command = args.first();
  if (command == "-h" || command == "--help" || command == "help") {
    ktx37::print_out(kUsage);
    return ktx37::kExitOk;
  }
  if (command == "-v" || command == "--version") {
    ktx37::print_out(QString("ktx37ctl %1\n").arg(KTX37_VERSION));
    return ktx37::kExitOk;
  }
  if (command == "new") return ktx37::run_new_command(args);
  if (command == "show") return ktx37::run_show_command(args);
  if (command == "diff") return ktx37::run_diff_command(args);
  if (command == "set") return ktx37::run_set_command(args);
  if (command == "apply") return ktx37::run_apply_command(args);
  // The four board operations and ports all go to run_board_command with the same args, whose
  // first element names the operation.
  if (command == "probe" || command == "read" || command == "write" || command == "verify")
    return run_board_command(args);
  if (command == "ports") return run_board_command(args);
  if (command == "series") return run_series_command(args);
  if (command == "job") return ktx37::run_job_command(args);
  if (command == "shop") return ktx37::run_shop_command(args);
  // Prints only the path of the programming record and touches neither board nor file.
  if (command == "record") {
    ktx37::print_out(ktx37::record_file_name() + '\n');
    return ktx37::kExitOk;
  }

  // Anything unmatched, including a misspelt option in command position, ends with kExitUsage.
  ktx37::print_error("unknown command '" + command + "' (see 'ktx37ctl --help')");
  return ktx37::kExitUsage;
}
