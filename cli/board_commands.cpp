// The board subcommands of ktx37ctl: the programming dialog's runs without the window, and
// the list of the ports that it searches.
// Status texts, progress and the dialog's messages go to stderr; the exit status is 0 only
// when the command succeeded.
#include "cli/board_commands.h"

#include <QCommandLineParser>

#include "cli/console.h"
#include "cli/console_run.h"
#include "cli/console_trace.h"
#include "cli/subcommand.h"
#include "files/qt/local_path.h"
#include "files/table_file.h"
#include "form/qt/table_diff.h"
#include "link/board_link.h"
#include "link/port_report.h"
#include "link/program_session.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "table/start_table.h"

namespace {

using namespace ktx37;

// One row per subcommand: the name is matched exactly, the synopsis and description go to the
// usage text, and takes_file decides whether parse_subcommand wants a FILE and whether that file
// is reported as in use to the trace.
struct Command {
  const char* name;
  const char* synopsis;
  const char* description;
  bool takes_file;
};

// run_board_command finds a command by searching this array from the front; a name not found here
// is a usage error with exit status 2.
constexpr Command kCommands[] = {
    {"probe", "probe [--port PATH] [--verbose] [--trace FILE]",
     "Finds the programming board on the serial ports and prints its device.", false},
    {"read", "read [--port PATH] [--verbose] [--force] [--no-record] [--trace FILE] FILE",
     "Reads the pager on the board into a table file.", true},
    {"write", "write [--port PATH] [--verbose] [--backup DIR] [--no-record] [--trace FILE] FILE",
     "Writes a table file into the pager on the board, then verifies it.", true},
    {"verify", "verify [--port PATH] [--verbose] [--no-record] [--trace FILE] FILE",
     "Compares the pager on the board with a table file.", true},
    {"ports", "ports [--probe] [--trace FILE]",
     "Lists the serial ports in the order that the board is searched: device, description, USB vendor:product and "
     "serial number.",
     false},
};

// ktx37ctl ports: the ports of the scan, each probed on its own with --probe. Succeeds unless
// --probe finds the board on none of them.
int list_ports(bool probe, const QCommandLineParser& parser, const QCommandLineOption& trace_file) {
  // No device list is passed here, whereas run_board_command passes the devices of --port or the
  // board's search list.
  LinkKit kit = make_qt_link_kit();
  ConsoleView view;
  ConsoleTrace trace(parser, trace_file, "ports", kit, view);
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, trace.command());
  std::vector<PortRow> rows;
  bool answered = false;
  // Ports are numbered from 1, and numbers with no device are left out of the table altogether.
  for (int number = 1; number <= kPortCount; ++number) {
    if (kit.port->details(number).device.empty()) continue;
    std::optional<PortTry> tried;
    // Without --probe, tried stays empty, so the row shows the port's details only and answered
    // stays false.
    if (probe) tried = link.probe_port(number);
    answered = answered || (tried && tried->outcome == ProbeOutcome::Answered);
    rows.push_back(port_row(*kit.port, number, tried));
  }
  if (probe) trace.command().outcome("probe", answered);
  print_out(QString::fromStdString(port_table(rows)) + '\n');
  // Without --probe this always succeeds; with it, it fails when no port answered, which includes
  // having no ports at all.
  return !probe || answered ? kExitOk : kExitFailure;
}

}  // namespace

int run_board_command(const QStringList& args) {
  const QString name = args.value(0);
  const auto command =
      std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return name == c.name; });
  if (command == std::end(kCommands)) {
    print_error("unknown board command '" + name + "'");
    return kExitUsage;
  }

  QCommandLineParser parser;
  parser.setApplicationDescription(command->description);
  const QCommandLineOption help = help_option();
  const QCommandLineOption port = port_option();
  const QCommandLineOption force("force", "Replace an existing file.");
  const QCommandLineOption verbose("verbose",
                                   "List every port tried and what happened there, also when the board answers.");
  const QCommandLineOption probe("probe", "Send the probe on every port and show whether the board answers.");
  const QCommandLineOption trace = trace_option();
  // Only ports takes --probe and only the others take --port and --verbose; --force is read's
  // alone, --no-record belongs to the three pager runs and --backup to write alone.
  if (name == "ports") {
    parser.addOptions({help, probe, trace});
  } else {
    parser.addOptions({help, port, verbose, trace});
  }
  if (name == "read") parser.addOption(force);
  const ProductionOptions production;
  const bool runs_pager = name == "read" || name == "write" || name == "verify";
  if (runs_pager) parser.addOption(production.no_record);
  if (name == "write") parser.addOption(production.backup);
  QString file;
  // A status comes back when parsing has already settled the exit (help printed or a usage error);
  // none means go on with the file in `file`.
  if (const auto status = parse_subcommand(parser, args, command->synopsis, help, command->takes_file, file))
    return *status;
  if (name == "ports") return list_ports(parser.isSet(probe), parser, trace);

  // Read starts from the start table, which the session replaces through take_read_table; write
  // and verify work on the file's table.
  Table table = start_tbl();
  std::optional<TableFile> loaded;
  if (name == "write" || name == "verify") {
    loaded = read_table_or_tell(file);
    if (!loaded) return kExitFailure;
    table = loaded->table;
  } else if (name == "read" && ((!parser.isSet(force) && refuse_existing(file)) || refuse_unsavable(file))) {
    return kExitFailure;
  }

  // With --port there is exactly one device; the port numbers that the link selects index this
  // list from 1, hence selected() - 1 below.
  const std::vector<std::string> devices =
      parser.isSet(port) ? std::vector<std::string>{parser.value(port).toStdString()} : board_port_devices();
  LinkKit kit = make_qt_link_kit(devices);
  ConsoleView view;
  ConsoleHost host(table);
  std::vector<FileInUse> in_use;
  if (command->takes_file) in_use.push_back(command_table_file(file));
  ConsoleTrace traced(parser, trace, name, kit, view, std::move(in_use));
  std::optional<ConsoleProduction> extras;
  // The port callback reads the device only when called, so the record gets the port that the
  // probe found, not one fixed now.
  if (runs_pager) extras.emplace(parser, production, traced.command(), [&] { return kit.port->device(); });
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, extras ? extras->messenger() : traced.command());

  // With --verbose the ports tried are told even when the board answers.
  const auto tell_ports = [&] {
    // The port table is printed only for --verbose and only if no message has already carried
    // details, so the same list never appears twice.
    if (parser.isSet(verbose) && !view.details_told()) view.line(port_table(link.last_scan()));
  };
  if (name == "probe") {
    const bool found = link.where_board();
    traced.command().outcome("probe", found);
    if (!found) return kExitFailure;
    tell_ports();
    print_out(QString::fromStdString(devices.at(static_cast<std::size_t>(kit.port->selected() - 1))) + '\n');
    return kExitOk;
  }

  ProgramSession session(link, host, view);
  // Only read, write and verify get this far, and each of them sets runs_pager, so extras is
  // always engaged here.
  extras->attach(session, traced.command());
  const PagerMode mode = name == "read" ? PagerMode::Read : name == "write" ? PagerMode::Write : PagerMode::Verify;
  const RunOutcome outcome = session.start(mode);
  tell_ports();
  // loaded is engaged here because verify always reads its file, and read_back is present only
  // once the pager was read.
  if (mode == PagerMode::Verify && outcome == RunOutcome::Failed && link.read_back()) {
    // Name what differs: the pager seen as a file of the same band.
    TableFile pager = *loaded;
    pager.table = *link.read_back();
    print_out(diff_text(diff_tables(*loaded, pager)));
  }
  // Any outcome other than Done fails, including a verify that found differences.
  if (outcome != RunOutcome::Done) return kExitFailure;
  if (mode != PagerMode::Read) return kExitOk;

  // The host's table is the one the session handed over through take_read_table.
  const std::string error = write_pager_table_file(local_path(file), host.working_table());
  if (!error.empty()) {
    print_error("cannot save " + file + ": " + QString::fromStdString(error));
    return kExitFailure;
  }
  return kExitOk;
}
