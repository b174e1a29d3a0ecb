#include "cli/file_commands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>

#include <cstdio>
#include <filesystem>

#include "cli/console.h"
#include "cli/show_format.h"
#include "cli/table_view.h"
#include "files/table_file.h"

namespace ktx37 {

namespace {
std::filesystem::path local_path(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Parses the subcommand's options; returns an exit status when the command is to end now
// (help shown, or a usage error), else -1 with the file name in `file`.
int parse(QCommandLineParser& parser, const QStringList& args, const QString& synopsis, QString& file) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  parser.addOption(help);
  parser.addPositionalArgument("FILE", "The table file (*.tbl).");
  if (!parser.parse(args)) {
    print_error(parser.errorText());
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    // Qt's own first line names the program only; ours names the subcommand too.
    const QString text = parser.helpText();
    print_out("Usage: ktx37ctl " + synopsis + text.mid(text.indexOf('\n')));
    return kExitOk;
  }
  if (parser.positionalArguments().size() != 1) {
    print_error("usage: ktx37ctl " + synopsis);
    return kExitUsage;
  }
  file = parser.positionalArguments().first();
  return -1;
}
}  // namespace

int run_new_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Writes the table that the programmer starts with as a table file.");
  const QCommandLineOption force("force", "Replace an existing file.");
  parser.addOption(force);
  QString file;
  if (const int status = parse(parser, args, "new [--force] FILE", file); status >= 0) return status;

  const std::filesystem::path path = local_path(file);
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !parser.isSet(force)) {
    print_error(file + ": the file exists already (use --force to replace it)");
    return kExitFailure;
  }
  const WindowTable window = started_window();
  const std::string error = write_table_file(path, window.table, static_cast<std::uint8_t>(window.state.band),
                                             window.state.mutl);
  if (!error.empty()) {
    print_error(QString::fromStdString(error));
    return kExitFailure;
  }
  return kExitOk;
}

int run_show_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Shows what the programmer window shows after opening a table file.");
  const QCommandLineOption json("json", "Print one JSON object for scripts.");
  parser.addOption(json);
  QString file;
  if (const int status = parse(parser, args, "show [--json] FILE", file); status >= 0) return status;

  const ReadResult read = read_table_file(local_path(file));
  if (read.status == ReadStatus::CannotRead) {
    print_error("cannot read " + file + ": " + QString::fromStdString(read.error));
    return kExitFailure;
  }
  if (read.status == ReadStatus::BadFormat) {
    // The product's own message, word for word, on a line of its own.
    std::fputs((QString::fromStdString(bad_format_message(file.toStdString())) + '\n').toLocal8Bit().constData(),
               stderr);
    return kExitFailure;
  }

  const TableView view = open_table(read.file);
  if (parser.isSet(json)) print_out(QString::fromUtf8(QJsonDocument(view_json(view)).toJson(QJsonDocument::Indented)));
  else print_out(view_text(view));

  for (const auto& warning : view.warnings) print_error(file + ": " + QString::fromStdString(warning));
  if (!view.pll.decodable) {
    print_error(file + ": the PLL words give a zero divisor: frequency and channel step cannot be decoded");
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace ktx37
