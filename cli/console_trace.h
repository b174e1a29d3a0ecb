#pragma once
// The line trace of a ktx37ctl board command: to the file of --trace, else of KTX37_TRACE.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <memory>
#include <vector>

#include "files/qt/trace_file.h"
#include "link/command_trace.h"
#include "link/line_trace.h"
#include "link/link_kit.h"
#include "table/messenger.h"

namespace ktx37 {

// --trace FILE, on every board command.
QCommandLineOption trace_option();

// The table file that a command reads or writes, which the trace must not be appended to.
FileInUse command_table_file(const QString& file);

// Traces the port of `kit` from now on, and what is told through command() on its way to
// `view`. A trace file that cannot be opened, or that is the programming record or one of
// `in_use`, is told on stderr; without one (or with an empty FILE) nothing changes.
class ConsoleTrace {
 public:
  ConsoleTrace(const QCommandLineParser& parser, const QCommandLineOption& option, const QString& command, LinkKit& kit,
               Messenger& view, std::vector<FileInUse> in_use = {});

  // The messenger for the link and the record, and the session's run observer.
  CommandTrace& command() { return command_; }

 private:
  std::unique_ptr<LineTrace> file_;
  CommandTrace command_;
};

}  // namespace ktx37
