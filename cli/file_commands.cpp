#include "cli/file_commands.h"

#include <QCommandLineParser>
#include <QJsonDocument>

#include "cli/console.h"
#include "cli/show_format.h"
#include "cli/subcommand.h"
#include "cli/table_view.h"
#include "files/qt/local_path.h"
#include "files/table_file.h"

namespace ktx37 {

int run_new_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Writes the table that the programmer starts with as a table file.");
  const QCommandLineOption force("force", "Replace an existing file.");
  const QCommandLineOption help = help_option();
  parser.addOptions({force, help});
  QString file;
  if (const auto status = parse_subcommand(parser, args, "new [--force] FILE", help, true, file)) return *status;

  if (!parser.isSet(force) && refuse_existing(file)) return kExitFailure;
  const WindowTable window = started_window();
  const std::string error = write_table_file(local_path(file), window.table,
                                             static_cast<std::uint8_t>(window.state.band), window.state.mutl);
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
  const QCommandLineOption help = help_option();
  parser.addOptions({json, help});
  QString file;
  if (const auto status = parse_subcommand(parser, args, "show [--json] FILE", help, true, file)) return *status;

  const auto opened = read_table_or_tell(file);
  if (!opened) return kExitFailure;
  const TableView view = open_table(*opened);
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
