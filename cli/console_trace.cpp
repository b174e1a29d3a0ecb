/*
 * Sets up the line trace of a board command. The trace file comes from --trace or the environment
 * and is opened with the programming record added to the files it must not be. The CommandTrace
 * built on it then wraps the kit's port, so what the command sends and receives from then on is
 * traced.
 */
#include "cli/console_trace.h"

#include "cli/console.h"
#include "files/qt/local_path.h"
#include "link/qt/line_trace_file.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"
#include "version.h"

namespace ktx37 {

namespace {

// --trace wins over the environment.
QString trace_file(const QCommandLineParser& parser, const QCommandLineOption& option) {
  return parser.isSet(option) ? parser.value(option) : trace_file_from_environment();
}

// The files that no trace is appended to: the record, and those of the command.
std::vector<FileInUse> kept_files(std::vector<FileInUse> in_use) {
  // The record is added here, so each caller's list refuses it too without naming it.
  in_use.push_back(programming_record_in_use());
  return in_use;
}

}  // namespace

FileInUse command_table_file(const QString& file) { return {local_path(file), "the command's table file"}; }

QCommandLineOption trace_option() {
  return QCommandLineOption(
      "trace", "Append a trace of what goes over the line to FILE, for support (also KTX37_TRACE=FILE).", "FILE");
}

// command_ is built from file_.get(). This works because file_ is declared before command_ and so
// is initialised first.
ConsoleTrace::ConsoleTrace(const QCommandLineParser& parser, const QCommandLineOption& option, const QString& command,
                           LinkKit& kit, Messenger& view, std::vector<FileInUse> in_use)
    : file_(open_line_trace(trace_file(parser, option), kept_files(std::move(in_use)),
                            [](const std::string& text) { print_message(QString::fromStdString(text)); })),
      command_(file_.get(), *kit.clock,
               trace_header("ktx37ctl", KTX37_VERSION, command.toStdString(), trace_time_now()), view) {
  // Any port taken from the kit after this goes through the trace; one taken before does not.
  kit.port = command_.traced(std::move(kit.port));
}

}  // namespace ktx37
