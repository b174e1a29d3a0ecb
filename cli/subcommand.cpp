/*
 * Shared steps for ktx37ctl subcommands: the common options, one parse step that settles help and
 * usage before a subcommand runs, and checks on the table files that are read or written. Both
 * parse_subcommand overloads return an exit status to end the subcommand, or nullopt to let it
 * carry on. The file overload feeds the count overload.
 */
#include "cli/subcommand.h"

#include <filesystem>

#include "cli/console.h"
#include "files/atomic_file.h"
#include "files/qt/local_path.h"

namespace ktx37 {

QCommandLineOption help_option() { return QCommandLineOption({"h", "help"}, "Show this help."); }

QCommandLineOption port_option() {
  return QCommandLineOption("port", "Use the device PATH as the only port instead of searching the ports.", "PATH");
}

std::optional<int> parse_subcommand(QCommandLineParser& parser, const QStringList& args, const QString& synopsis,
                                    const QCommandLineOption& help, int count, QStringList& values, bool or_more) {
  // In this mode "-port" is read as "--port" instead of as the letters p, o, r, t.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  if (!parser.parse(args)) {
    print_error(parser.errorText());
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    // Qt's own first line names the program only; ours names the subcommand too.
    const QString text = parser.helpText();
    // Cuts Qt's help text at its first newline and puts the subcommand's synopsis in place of that
    // first line.
    print_out("Usage: ktx37ctl " + synopsis + text.mid(text.indexOf('\n')));
    return kExitOk;
  }
  values = parser.positionalArguments();
  // With or_more, count is a minimum: a count of 1 accepts one value or more, while without
  // or_more exactly count values are required.
  if (or_more ? values.size() < count : values.size() != count) {
    print_error("usage: ktx37ctl " + synopsis);
    return kExitUsage;
  }
  return std::nullopt;
}

std::optional<int> parse_subcommand(QCommandLineParser& parser, const QStringList& args, const QString& synopsis,
                                    const QCommandLineOption& help, bool takes_file, QString& file) {
  if (takes_file) parser.addPositionalArgument("FILE", "The table file (*.tbl).");
  QStringList files;
  const auto status = parse_subcommand(parser, args, synopsis, help, takes_file ? 1 : 0, files);
  // value(0) gives an empty string when no file was taken.
  file = files.value(0);
  return status;
}

std::optional<TableFile> read_table_or_tell(const QString& file) {
  ReadResult read = read_table_file(local_path(file));
  switch (read.status) {
    case ReadStatus::Ok: return std::move(read.file);
    case ReadStatus::CannotRead:
      print_error("cannot read " + file + ": " + QString::fromStdString(read.error));
      return std::nullopt;
    case ReadStatus::BadFormat:
      // A refused format goes through print_message in its own wording, without the "cannot read"
      // prefix.
      print_message(QString::fromStdString(bad_format_message(file.toStdString())));
      return std::nullopt;
  }
  // Reached only if status holds none of the three enumerators.
  return std::nullopt;
}

bool refuse_existing(const QString& file) {
  std::error_code ec;
  // With ec, an error while checking yields a status for which exists is false, so the file is not
  // refused.
  const auto status = std::filesystem::status(local_path(file), ec);
  if (!std::filesystem::exists(status)) return false;
  if (std::filesystem::is_directory(status))
    print_error(file + ": is a folder, not a table file");
  else
    print_error(file + ": the file exists already (use --force to replace it)");
  return true;
}

bool refuse_unsavable(const QString& file) {
  const std::string refusal = save_refusal(local_path(file));
  if (refusal.empty()) return false;
  print_error("cannot save " + file + ": " + QString::fromStdString(refusal));
  return true;
}

}  // namespace ktx37
