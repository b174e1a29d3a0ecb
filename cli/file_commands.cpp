/*
 * Runs the table-file subcommands that need no board: new writes the window's start-up table, show
 * prints what the window shows after opening a file (as text or JSON), and diff compares two files
 * field by field. Each builds its own parser and returns early with the status of
 * parse_subcommand. Failures become exit statuses, with messages on stderr.
 */
#include "cli/file_commands.h"

#include <QCommandLineParser>
#include <QJsonDocument>

#include "cli/console.h"
#include "cli/subcommand.h"
#include "files/qt/local_path.h"
#include "files/table_file.h"
#include "form/qt/show_format.h"
#include "form/qt/table_diff.h"
#include "form/table_view.h"

namespace ktx37 {

int run_new_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Writes the table that the programmer starts with as a table file.");
  const QCommandLineOption force("force", "Replace an existing file.");
  const QCommandLineOption help = help_option();
  parser.addOptions({force, help});
  QString file;
  if (const auto status = parse_subcommand(parser, args, "new [--force] FILE", help, true, file)) return *status;

  // Only without --force is an existing file refused.
  if (!parser.isSet(force) && refuse_existing(file)) return kExitFailure;
  const WindowTable window = started_window();
  const std::string error =
      write_table_file(local_path(file), window.table, static_cast<std::uint8_t>(window.state.band), window.state.mutl);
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
  // The view is printed first, so a file whose PLL words give a zero divisor still shows its view
  // and warnings yet exits with failure.
  if (parser.isSet(json))
    print_out(QString::fromUtf8(QJsonDocument(view_json(view)).toJson(QJsonDocument::Indented)));
  else
    print_out(view_text(view));

  for (const auto& warning : view.warnings) print_error(file + ": " + QString::fromStdString(warning));
  if (!view.pll.decodable) {
    print_error(file + ": the PLL words give a zero divisor: frequency and channel step cannot be decoded");
    return kExitFailure;
  }
  return kExitOk;
}

int run_diff_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lists the fields in which two table files differ, by their 'show --json' names, and the bytes whose "
      "difference no field shows. Exits 0 when the files are alike, 1 when they differ, 2 on trouble.");
  const QCommandLineOption help = help_option();
  parser.addOption(help);
  parser.addPositionalArgument("A", "The first table file.");
  parser.addPositionalArgument("B", "The second table file.");
  QStringList files;
  if (const auto status = parse_subcommand(parser, args, "diff A B", help, 2, files)) return *status;

  const auto a = read_table_or_tell(files[0]);
  // B is read only when A was, so an unreadable A gives one message, not two.
  const auto b = a ? read_table_or_tell(files[1]) : std::nullopt;
  // As diff(1) does: a file that cannot be compared is trouble, not a difference.
  if (!a || !b) return kExitUsage;
  const TableDiff diff = diff_tables(*a, *b);
  print_out(diff_text(diff));
  // Alike gives kExitOk and any difference kExitFailure, the 0 and 1 of the description;
  // unreadable files returned kExitUsage above.
  return diff.empty() ? kExitOk : kExitFailure;
}

}  // namespace ktx37
