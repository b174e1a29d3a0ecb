// The board subcommands of ktx37ctl: the programming dialog's runs without the window, and
// the list of the ports that it searches.
// Status texts, progress and the dialog's messages go to stderr; the exit status is 0 only
// when the command succeeded.
#include "cli/board_commands.h"

#include <QCommandLineParser>

#include <cstdio>
#include <unistd.h>

#include "cli/console.h"
#include "cli/subcommand.h"
#include "cli/table_diff.h"
#include "files/qt/local_path.h"
#include "files/table_file.h"
#include "link/board_link.h"
#include "link/port_report.h"
#include "link/program_session.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "table/start_table.h"

namespace {

using namespace ktx37;

// The dialog on a terminal: every status and message on a line of its own, the progress as a
// bar redrawn in place when stderr is a terminal. The runs ask nothing; were they to, the
// question is printed and answered OK.
class ConsoleView : public ProgramView, public Messenger {
 public:
  ConsoleView() : bar_(isatty(fileno(stderr)) != 0) {}
  ~ConsoleView() override { end_bar(); }

  void set_status(const std::string& text) override { line(text); }
  void set_progress_max(int max) override { max_ = max; }
  void set_progress_value(int value) override {
    if (!bar_ || max_ <= 0 || value <= 0) return;
    const int width = 32;
    const int filled = std::min(width, value * width / max_);
    std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), '.').c_str(), std::min(100, value * 100 / max_));
    std::fflush(stderr);
    drawn_ = true;
  }
  void set_progress_colour(ProgressColour) override {}
  void tell(const std::string& text, MsgIcon, const std::string& details) override {
    line(text);
    if (!details.empty()) line(details);
    details_told_ = details_told_ || !details.empty();
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon) override {
    line(text);
    return true;
  }
  bool ask_yes_no(const std::string& text, MsgIcon) override {
    line(text);
    return true;
  }
  void show_capcode_labels(bool, bool) override {}
  void set_capcode_labels(const std::string&, const std::string&) override {}
  void show_series_buttons() override {}
  void enable_series_buttons(bool) override {}

  // True once a message came with details (e.g. the ports that the probe tried).
  bool details_told() const { return details_told_; }
  // A line of its own on stderr, after the progress bar if one is drawn.
  void line(const std::string& text) {
    end_bar();
    print_message(QString::fromStdString(text));
  }

 private:
  void end_bar() {
    if (drawn_) std::fputc('\n', stderr);
    drawn_ = false;
  }

  bool bar_;
  bool details_told_ = false;
  bool drawn_ = false;
  int max_ = 256;
};

// The main window's part: the table of a file (or the one read), Write Mode, no increase.
class ConsoleHost : public PagerHost {
 public:
  explicit ConsoleHost(const Table& tbl) : table_(tbl) {}
  Table& working_table() override { return table_; }
  bool write_mode() const override { return true; }
  bool auto_inc1() const override { return false; }
  bool auto_inc2() const override { return false; }
  int add_val() const override { return 8; }
  std::string capcode_text(int slot) const override { return ktx37::capcode_text(read_capcode(table_, slot)); }
  void set_capcode_text(int, const std::string&) override {}
  void take_read_table(const Table& tbl) override { table_ = tbl; }

 private:
  Table table_;
};

struct Command {
  const char* name;
  const char* synopsis;
  const char* description;
  bool takes_file;
};

constexpr Command kCommands[] = {
    {"probe", "probe [--port PATH] [--verbose]", "Finds the programming board on the serial ports and prints its device.",
     false},
    {"read", "read [--port PATH] [--verbose] [--force] FILE", "Reads the pager on the board into a table file.", true},
    {"write", "write [--port PATH] [--verbose] FILE", "Writes a table file into the pager on the board, then verifies it.",
     true},
    {"verify", "verify [--port PATH] [--verbose] FILE", "Compares the pager on the board with a table file.", true},
    {"ports", "ports [--probe]",
     "Lists the serial ports in the order that the board is searched: device, description, USB vendor:product and "
     "serial number.",
     false},
};

// ktx37ctl ports: the ports of the scan, each probed on its own with --probe. Succeeds unless
// --probe finds the board on none of them.
int list_ports(bool probe) {
  LinkKit kit = make_qt_link_kit();
  ConsoleView view;
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, view);
  std::vector<PortRow> rows;
  bool answered = false;
  for (int number = 1; number <= kPortCount; ++number) {
    if (kit.port->details(number).device.empty()) continue;
    std::optional<PortTry> tried;
    if (probe) tried = link.probe_port(number);
    answered = answered || (tried && tried->outcome == ProbeOutcome::Answered);
    rows.push_back(port_row(*kit.port, number, tried));
  }
  print_out(QString::fromStdString(port_table(rows)) + '\n');
  return !probe || answered ? kExitOk : kExitFailure;
}

}  // namespace

int run_board_command(const QStringList& args) {
  const QString name = args.value(0);
  const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command& c) { return name == c.name; });
  if (command == std::end(kCommands)) {
    print_error("unknown board command '" + name + "'");
    return kExitUsage;
  }

  QCommandLineParser parser;
  parser.setApplicationDescription(command->description);
  const QCommandLineOption help = help_option();
  const QCommandLineOption port("port", "Use the device PATH as the only port instead of searching the ports.", "PATH");
  const QCommandLineOption force("force", "Replace an existing file.");
  const QCommandLineOption verbose("verbose", "List every port tried and what happened there, also when the board answers.");
  const QCommandLineOption probe("probe", "Send the probe on every port and show whether the board answers.");
  if (name == "ports") {
    parser.addOptions({help, probe});
  } else {
    parser.addOptions({help, port, verbose});
  }
  if (name == "read") parser.addOption(force);
  QString file;
  if (const auto status = parse_subcommand(parser, args, command->synopsis, help, command->takes_file, file))
    return *status;
  if (name == "ports") return list_ports(parser.isSet(probe));

  Table table = start_tbl();
  std::optional<TableFile> loaded;
  if (name == "write" || name == "verify") {
    loaded = read_table_or_tell(file);
    if (!loaded) return kExitFailure;
    table = loaded->table;
  } else if (name == "read" && ((!parser.isSet(force) && refuse_existing(file)) || refuse_unsavable(file))) {
    return kExitFailure;
  }

  const std::vector<std::string> devices =
      parser.isSet(port) ? std::vector<std::string>{parser.value(port).toStdString()} : board_port_devices();
  LinkKit kit = make_qt_link_kit(devices);
  ConsoleView view;
  ConsoleHost host(table);
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, view);

  // With --verbose the ports tried are told even when the board answers.
  const auto tell_ports = [&] {
    if (parser.isSet(verbose) && !view.details_told()) view.line(port_table(link.last_scan()));
  };
  if (name == "probe") {
    if (!link.where_board()) return kExitFailure;
    tell_ports();
    print_out(QString::fromStdString(devices.at(static_cast<std::size_t>(kit.port->selected() - 1))) + '\n');
    return kExitOk;
  }

  ProgramSession session(link, host, view);
  const PagerMode mode = name == "read" ? PagerMode::Read : name == "write" ? PagerMode::Write : PagerMode::Verify;
  const RunOutcome outcome = session.start(mode);
  tell_ports();
  if (mode == PagerMode::Verify && outcome == RunOutcome::Failed && link.read_back()) {
    // Name what differs: the pager seen as a file of the same band.
    TableFile pager = *loaded;
    pager.table = *link.read_back();
    print_out(diff_text(diff_tables(*loaded, pager)));
  }
  if (outcome != RunOutcome::Done) return kExitFailure;
  if (mode != PagerMode::Read) return kExitOk;

  const std::string error = write_pager_table_file(local_path(file), host.working_table());
  if (!error.empty()) {
    print_error("cannot save " + file + ": " + QString::fromStdString(error));
    return kExitFailure;
  }
  return kExitOk;
}
