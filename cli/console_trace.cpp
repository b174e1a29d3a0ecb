#include "cli/console_trace.h"

#include "cli/console.h"
#include "production/qt/trace_file.h"
#include "version.h"

namespace ktx37 {

namespace {

// --trace wins over the environment.
QString trace_file(const QCommandLineParser& parser, const QCommandLineOption& option) {
  return parser.isSet(option) ? parser.value(option) : trace_file_from_environment();
}

}  // namespace

QCommandLineOption trace_option() {
  return QCommandLineOption(
      "trace", "Append a trace of what goes over the line to FILE, for support (also KTX37_TRACE=FILE).", "FILE");
}

ConsoleTrace::ConsoleTrace(const QCommandLineParser& parser, const QCommandLineOption& option, const QString& command,
                           LinkKit& kit, Messenger& view)
    : file_(open_line_trace(trace_file(parser, option),
                            [](const std::string& text) { print_message(QString::fromStdString(text)); })),
      command_(file_.get(), *kit.clock,
               trace_header("ktx37ctl", KTX37_VERSION, command.toStdString(), trace_time_now()), view) {
  kit.port = command_.traced(std::move(kit.port));
}

}  // namespace ktx37
