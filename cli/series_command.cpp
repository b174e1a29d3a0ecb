// Series writing from a shell: one pager after another gets the table of FILE, and after each
// good write capcode 1 (and with --second capcode 2) grows in FILE for the next pager, as
// the programming dialog's Write button does with "Auto Increase After Write".
#include "cli/series_command.h"

#include <QCommandLineParser>

#include <iostream>
#include <string>

#include "cli/console.h"
#include "cli/console_run.h"
#include "cli/console_trace.h"
#include "cli/subcommand.h"
#include "cli/terminal.h"
#include "files/qt/local_path.h"
#include "files/table_file.h"
#include "link/board_link.h"
#include "link/program_session.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"

namespace {

using namespace ktx37;

// The synopsis that parse_subcommand shows in usage errors.
constexpr const char* kSynopsis =
    "series [--port PATH] [--step N] [--second] [--count N] [--backup DIR] [--no-record] [--trace FILE] FILE";
// The --step default, both in the help text and as the option's default value, so
// parser.value(step) is "8" when --step is absent.
constexpr int kDefaultStep = 8;

// A whole number from `min` to `max`, else nullopt.
std::optional<int> number_option(const QCommandLineParser& parser, const QCommandLineOption& option, int min, int max) {
  // toInt fails on any text that is not a whole number. The range is inclusive, so --count 0 or
  // --step -1 gives nullopt.
  bool ok = false;
  const int value = parser.value(option).toInt(&ok);
  if (!ok || value < min || value > max) return std::nullopt;
  return value;
}

// Waits for the operator's Enter; false at the end of the input.
bool wait_for_press(std::istream& presses) {
  print_message("Put the next pager on the board and press Enter (Ctrl+D ends).");
  std::string line;
  // Only end of input (Ctrl+D) or a read error stops the run; the text of the line is ignored.
  return static_cast<bool>(std::getline(presses, line));
}

}  // namespace

int run_series_command(const QStringList& args) {
  // Whether stdin is a terminal decides whether --count still waits for Enter before each pager.
  return run_series_command(args, std::cin, platform::is_terminal(stdin));
}

int run_series_command(const QStringList& args, std::istream& presses, bool interactive) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes the table of FILE into one pager after another. After each good write capcode 1 grows by the step "
      "(and with --second capcode 2 by 1) in FILE, for the next pager.");
  const QCommandLineOption help = help_option();
  const QCommandLineOption port = port_option();
  const QCommandLineOption step("step", "Increase capcode 1 by N after each write (8 unless given).", "N",
                                QString::number(kDefaultStep));
  const QCommandLineOption second("second", "Increase capcode 2 by 1 after each write as well.");
  const QCommandLineOption count("count", "Write N pagers, then stop; without a terminal, go on at once.", "N");
  const ProductionOptions production;
  const QCommandLineOption trace = trace_option();
  parser.addOptions({help, port, step, second, count, production.backup, production.no_record, trace});
  QString file;
  if (const auto status = parse_subcommand(parser, args, kSynopsis, help, true, file)) return *status;

  const auto step_value = number_option(parser, step, 1, static_cast<int>(kCapcodeMax));
  // Without --count the value is 0, meaning "until the input ends". A given --count below 1 is
  // rejected, so 0 can come only from leaving the option out.
  const auto count_value = parser.isSet(count) ? number_option(parser, count, 1, INT32_MAX) : std::optional<int>(0);
  if (!step_value || !count_value) {
    print_error("--step and --count take a whole number of at least 1");
    return kExitUsage;
  }
  const int pagers = *count_value;  // 0: until the input ends

  const auto loaded = read_table_or_tell(file);
  if (!loaded) return kExitFailure;
  const FileBand stored = file_band(*loaded);
  // A file that stores no band or mutl is written back with band 3 and mutl 1 after each pager.
  const auto band = static_cast<std::uint8_t>(stored.band.value_or(kBand3));
  const std::uint8_t mutl = stored.mutl.value_or(1);

  const std::vector<std::string> devices =
      parser.isSet(port) ? std::vector<std::string>{parser.value(port).toStdString()} : board_port_devices();
  LinkKit kit = make_qt_link_kit(devices);
  ConsoleView view;
  ConsoleHost host(loaded->table, {true, parser.isSet(second), *step_value});
  ConsoleTrace traced(parser, trace, "series", kit, view, {command_table_file(file)});
  ConsoleProduction extras(parser, production, traced.command(), [&] { return kit.port->device(); });
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, extras.messenger());
  ProgramSession session(link, host, view);
  extras.attach(session, traced.command());
  // Anything but SeriesWriting ends the command before any pager is written.
  if (session.start(PagerMode::Write) != RunOutcome::SeriesWriting) return kExitFailure;

  bool all_written = true;
  for (int n = 0; pagers == 0 || n < pagers; ++n) {
    // With --count from a pipe there is no waiting: --count 3 writes three pagers back to back.
    // Without --count, each pager waits for Enter even without a terminal.
    if ((pagers == 0 || interactive) && !wait_for_press(presses)) break;
    // The capcodes are read before series_write, which moves them on after a good write, so the
    // printed line shows what this pager received.
    const std::string first = host.capcode_text(0);
    const std::string second_capcode = host.capcode_text(1);
    // A failed write still uses up one of --count's pagers and the file is not saved. --count 3
    // with one failure makes three attempts and exits with failure.
    if (!session.series_write()) {
      all_written = false;
      continue;
    }
    print_out(QString::fromStdString(std::string(kFirstCapcodeCaption) + first + kSecondCapcodeCaption + second_capcode)
                  .simplified() +
              '\n');
    // FILE is saved after every good write, not once at the end, so an interrupted run leaves it
    // holding the next pager's capcodes.
    const std::string error = write_table_file(local_path(file), host.working_table(), band, mutl);
    if (!error.empty()) {
      // FILE no longer holds the capcodes of the next pager: going on would program them twice.
      print_error("cannot save " + file + ": " + QString::fromStdString(error));
      return kExitFailure;
    }
  }
  // Failure when any write failed, even if later pagers were written.
  return all_written ? kExitOk : kExitFailure;
}
