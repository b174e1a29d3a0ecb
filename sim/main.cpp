// ktx37sim: a programming board with a pager on a pseudo-terminal, for trying the programmer
// without hardware. Prints the terminal's device path; ends on SIGINT or SIGTERM.
#include <sys/signalfd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "files/table_file.h"
#include "sim/device_link.h"
#include "sim/pty_board.h"
#include "version.h"

namespace {

using ktx37::Table;

// Starts from an all-0xFF table, which an empty path leaves as is. Otherwise it reads at most the
// table's size from the file, so longer files are cut. A file that cannot be opened or is shorter
// sets `error` and gives nullopt.
std::optional<Table> load_eeprom(const QString& path, QString& error) {
  Table eeprom;
  eeprom.fill(0xFF);
  if (path.isEmpty()) return eeprom;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = path + ": " + file.errorString();
    return std::nullopt;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(eeprom.size()));
  if (bytes.size() < static_cast<qsizetype>(eeprom.size())) {
    error = path + QString(": fewer than %1 bytes").arg(ktx37::kTableSize);
    return std::nullopt;
  }
  std::copy(bytes.begin(), bytes.end(), eeprom.begin());
  return eeprom;
}

// Blocks SIGINT and SIGTERM and hands them to the board's loop as a descriptor to watch.
int stop_signals() {
  sigset_t stop_set;
  sigemptyset(&stop_set);
  sigaddset(&stop_set, SIGINT);
  sigaddset(&stop_set, SIGTERM);
  // The signals must be blocked before the signalfd is made. Otherwise their default action would
  // end the process instead of making the descriptor readable.
  sigprocmask(SIG_BLOCK, &stop_set, nullptr);
  return signalfd(-1, &stop_set, SFD_CLOEXEC);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("ktx37sim");
  QCoreApplication::setApplicationVersion(KTX37_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Simulated KTX37 programming board with a pager on a pseudo-terminal.\n"
      "Prints the terminal's device path; use it as the port, e.g. KTX37_PORTS=PATH ktx37prog.");
  const QCommandLineOption help_opt({"h", "help"}, "Show this help.");
  const QCommandLineOption version_opt({"v", "version"}, "Show the version.");
  const QCommandLineOption table_opt(
      "table",
      QString("Start the pager EEPROM from the first %1 bytes of FILE (default: all 0xFF).").arg(ktx37::kTableSize),
      "FILE");
  const QCommandLineOption save_opt("save", "On exit, save the pager EEPROM as a 258-byte table file.", "FILE");
  const QCommandLineOption link_opt(
      "link", "Make PATH a symbolic link to the device, removed on exit. Replaces only such a link.", "PATH");
  const QCommandLineOption silent_opt("silent", "Never answer.");
  const QCommandLineOption delay_opt("delay", "Wait MS milliseconds before each answer.", "MS");
  const QCommandLineOption bad_sum_opt("bad-checksum", "Answer with a wrong checksum.");
  const QCommandLineOption short_opt("short", "Answer one byte short.");
  const QCommandLineOption wrong_ack_opt("wrong-ack", "Acknowledge writes with NAK.");
  const QCommandLineOption hangup_opt("hangup-after", "Hang up after answering N frames.", "N");
  const QCommandLineOption quiet_write_opt(
      "quiet-at-write", "Stop answering at the Nth write request (from 1), line still up, and print 'quiet'.", "N");
  const QCommandLineOption new_pager_opt("new-pager",
                                         "A new pager for each press: once a pager was written and read back whole, "
                                         "the next probe finds one holding the first 256 bytes of FILE.",
                                         "FILE");
  const QCommandLineOption keep_opt(
      "keep", "Save each pager taken off the board (--new-pager) in DIR as pager-N.tbl, N counting on.", "DIR");
  parser.addOptions({help_opt, version_opt, table_opt, save_opt, link_opt, silent_opt, delay_opt, bad_sum_opt,
                     short_opt, wrong_ack_opt, hangup_opt, quiet_write_opt, new_pager_opt, keep_opt});
  // Usage errors end with status 2, as in ktx37ctl; a stray word never starts a board.
  if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
    // An empty error text means parsing succeeded, so the failure was a positional word and
    // first() has one to name.
    const QString error = parser.errorText().isEmpty()
                              ? "unexpected argument '" + parser.positionalArguments().first() + "'"
                              : parser.errorText();
    std::cerr << "ktx37sim: " << error.toStdString() << '\n';
    return 2;
  }
  if (parser.isSet(help_opt)) {
    // Qt's first line names the program as it was called; ours by its name.
    const QString text = parser.helpText();
    std::cout << "Usage: ktx37sim [options]" << text.mid(text.indexOf('\n')).toStdString();
    return 0;
  }
  if (parser.isSet(version_opt)) {
    std::cout << "ktx37sim " << KTX37_VERSION << '\n';
    return 0;
  }

  ktx37::BoardBehaviour behaviour;
  behaviour.silent = parser.isSet(silent_opt);
  behaviour.bad_checksum = parser.isSet(bad_sum_opt);
  behaviour.short_reply = parser.isSet(short_opt);
  behaviour.wrong_ack = parser.isSet(wrong_ack_opt);
  bool ok = true;
  // toInt gives 0 and clears ok on a non-number, and each later parse runs only while ok holds, so
  // the first bad value ends in status 2. hangup_after and quiet_at_write are range-checked only
  // when given, since their -1 default means never.
  if (parser.isSet(delay_opt)) behaviour.delay_ms = parser.value(delay_opt).toInt(&ok);
  if (ok && parser.isSet(hangup_opt)) behaviour.hangup_after = parser.value(hangup_opt).toInt(&ok);
  if (ok && parser.isSet(quiet_write_opt)) behaviour.quiet_at_write = parser.value(quiet_write_opt).toInt(&ok);
  if (!ok || behaviour.delay_ms < 0 || (parser.isSet(hangup_opt) && behaviour.hangup_after < 1) ||
      (parser.isSet(quiet_write_opt) && behaviour.quiet_at_write < 1)) {
    std::cerr << "ktx37sim: --delay takes milliseconds (0 or more), --hangup-after and --quiet-at-write a count (1 "
                 "or more)\n";
    return 2;
  }
  if (parser.isSet(keep_opt) && !parser.isSet(new_pager_opt)) {
    std::cerr << "ktx37sim: --keep needs --new-pager\n";
    return 2;
  }

  QString error;
  const auto eeprom = load_eeprom(parser.value(table_opt), error);
  std::optional<Table> fresh;
  // Both loads share `error`, and the new-pager file is read only when the first table loaded, so
  // the message printed names whichever file failed.
  if (eeprom && parser.isSet(new_pager_opt)) fresh = load_eeprom(parser.value(new_pager_opt), error);
  if (!eeprom || (parser.isSet(new_pager_opt) && !fresh)) {
    std::cerr << "ktx37sim: " << error.toStdString() << '\n';
    return 1;
  }
  const std::filesystem::path keep = parser.value(keep_opt).toStdString();
  std::error_code no_folder;
  // create_directories returns false with no error when the folder already exists; only a set
  // error code stops the run.
  if (!keep.empty() && !std::filesystem::create_directories(keep, no_folder) && no_folder) {
    std::cerr << "ktx37sim: " << keep.string() << ": " << no_folder.message() << '\n';
    return 1;
  }

  const int stop_fd = stop_signals();
  std::optional<ktx37::PtyBoard> board;
  try {
    // PtyBoard has no copy and its constructor throws when no terminal opens, so it is built in
    // place inside the try.
    board.emplace(*eeprom, behaviour);
  } catch (const std::exception& e) {
    std::cerr << "ktx37sim: " << e.what() << '\n';
    return 1;
  }

  if (fresh) {
    // Runs on the serving thread at each pager swap. The number is the first free one in DIR: with
    // pager-1.tbl and pager-2.tbl present, the pager goes to pager-3.tbl, so numbering carries on
    // across runs. A failed write is only reported.
    board->new_pager_each_press(*fresh, [keep](const Table& taken_off) {
      if (keep.empty()) return;
      const auto kept = [&keep](int n) { return keep / ("pager-" + std::to_string(n) + ".tbl"); };
      int n = 1;
      while (std::filesystem::exists(kept(n))) ++n;
      const std::filesystem::path file = kept(n);
      if (const std::string reason = ktx37::write_pager_table_file(file.string(), taken_off); !reason.empty())
        std::cerr << "ktx37sim: cannot keep the pager taken off: " << reason << '\n';
    });
  }
  // endl flushes, so a script reading stdout sees the line as the board goes quiet.
  board->on_quiet([] { std::cout << "quiet" << std::endl; });

  const std::filesystem::path link = parser.value(link_opt).toStdString();
  if (!link.empty()) {
    // The link can only be made once the board has opened its terminal and knows the device path;
    // a refused link ends the run before serving.
    const std::string reason = ktx37::make_device_link(link, board->device());
    if (!reason.empty()) {
      std::cerr << "ktx37sim: cannot link " << link.string() << ": " << reason << '\n';
      return 1;
    }
  }
  // Printed and flushed after the link exists, so whoever waits for this line can open either
  // path.
  std::cout << board->device() << std::endl;

  // Returns on SIGINT or SIGTERM through stop_fd, on stop(), or after the --hangup-after hang-up.
  board->serve(stop_fd);

  int status = 0;
  if (parser.isSet(save_opt)) {
    // The pager on the board at exit is saved with every write it received; with --new-pager that
    // is only the latest one.
    const std::string reason = ktx37::write_pager_table_file(parser.value(save_opt).toStdString(), board->eeprom());
    if (!reason.empty()) {
      std::cerr << "ktx37sim: cannot save: " << reason << '\n';
      status = 1;
    }
  }
  // Removed only while it still points at this terminal, so a link remade by another simulator
  // stays.
  if (!link.empty()) ktx37::remove_device_link(link, board->device());
  return status;
}
