// The board subcommands of ktx37ctl: the programming dialog's runs without the window.
// Status texts, progress and the dialog's messages go to stderr; the exit status is 0 only
// when the command succeeded.
#include "cli/board_commands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "cli/console.h"
#include "files/table_file.h"
#include "link/board_link.h"
#include "link/program_session.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "table/bands.h"
#include "table/start_table.h"

namespace {

using namespace ktx37;

// The dialog on a terminal: every status and message on a line of its own, the progress as a
// bar redrawn in place when stderr is a terminal.
class ConsoleView : public ProgramView {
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
  void tell(const std::string& text, Notice) override { line(text); }
  void show_capcode_labels(bool, bool) override {}
  void set_capcode_labels(const std::string&, const std::string&) override {}
  void show_series_buttons() override {}
  void enable_series_buttons(bool) override {}

 private:
  void end_bar() {
    if (drawn_) std::fputc('\n', stderr);
    drawn_ = false;
  }
  void line(const std::string& text) {
    end_bar();
    std::fputs((QString::fromStdString(text) + '\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
  }

  bool bar_;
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
    {"probe", "probe [--port PATH]", "Finds the programming board on the serial ports and prints its device.", false},
    {"read", "read [--port PATH] [--force] FILE", "Reads the pager on the board into a table file.", true},
    {"write", "write [--port PATH] FILE", "Writes a table file into the pager on the board, then verifies it.", true},
    {"verify", "verify [--port PATH] FILE", "Compares the pager on the board with a table file.", true},
};

std::filesystem::path local_path(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Loads the table of FILE, or tells why not.
std::optional<Table> load_table(const QString& file) {
  const ReadResult read = read_table_file(local_path(file));
  if (read.status == ReadStatus::CannotRead) {
    print_error("cannot read " + file + ": " + QString::fromStdString(read.error));
    return std::nullopt;
  }
  if (read.status == ReadStatus::BadFormat) {
    std::fputs((QString::fromStdString(bad_format_message(file.toStdString())) + '\n').toLocal8Bit().constData(),
               stderr);
    return std::nullopt;
  }
  return read.file.table;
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
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(command->description);
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  const QCommandLineOption port("port", "Use the device PATH as the only port instead of searching the ports.", "PATH");
  const QCommandLineOption force("force", "Replace an existing file.");
  parser.addOptions({help, port});
  if (name == "read") parser.addOption(force);
  if (command->takes_file) parser.addPositionalArgument("FILE", "The table file (*.tbl).");
  QStringList argv = args;
  argv[0] = "ktx37ctl " + argv[0];
  if (!parser.parse(argv)) {
    print_error(parser.errorText());
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    QString text = parser.helpText();
    text.replace(QRegularExpression("^Usage: .*\\n"), QString("Usage: ktx37ctl ") + command->synopsis + "\n");
    print_out(text);
    return kExitOk;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() != (command->takes_file ? 1 : 0)) {
    print_error(QString("usage: ktx37ctl ") + command->synopsis);
    return kExitUsage;
  }
  const QString file = files.value(0);

  Table table = start_tbl();
  if (name == "write" || name == "verify") {
    const auto loaded = load_table(file);
    if (!loaded) return kExitFailure;
    table = *loaded;
  } else if (name == "read" && !parser.isSet(force)) {
    std::error_code ec;
    if (std::filesystem::exists(local_path(file), ec)) {
      print_error(file + ": the file exists already (use --force to replace it)");
      return kExitFailure;
    }
  }

  const std::vector<std::string> devices =
      parser.isSet(port) ? std::vector<std::string>{parser.value(port).toStdString()} : board_port_devices();
  LinkKit kit = make_qt_link_kit(devices);
  ConsoleView view;
  ConsoleHost host(table);
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view);

  if (name == "probe") {
    if (!link.where_board()) return kExitFailure;
    print_out(QString::fromStdString(devices.at(static_cast<std::size_t>(kit.port->selected() - 1))) + '\n');
    return kExitOk;
  }

  ProgramSession session(link, host, view);
  const PagerMode mode = name == "read" ? PagerMode::Read : name == "write" ? PagerMode::Write : PagerMode::Verify;
  if (session.start(mode) != RunOutcome::Done) return kExitFailure;
  if (mode != PagerMode::Read) return kExitOk;

  // The read table as a table file: its band when it matches one, else band 3 with mutl 1.
  const Table& read = host.working_table();
  const auto band = detect_band(read);
  constexpr std::uint8_t kFallbackMutl = 1;
  const std::string error =
      write_table_file(local_path(file), read, static_cast<std::uint8_t>(band ? band->band : kBand3),
                       band ? band->mutl : kFallbackMutl);
  if (!error.empty()) {
    print_error("cannot save " + file + ": " + QString::fromStdString(error));
    return kExitFailure;
  }
  return kExitOk;
}
