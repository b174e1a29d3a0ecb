/*
 * Edits a table file as the programmer window would: set takes NAME=VALUE pairs and apply takes a
 * JSON document. Both turn their input into field values and hand them to edit_file. edit_file
 * reads the file, opens it in a WindowRun form and sets the values with the window's rules. It
 * then prints what the run said and writes the file only when a field changed.
 */
#include "cli/edit_commands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include "cli/console.h"
#include "cli/subcommand.h"
#include "files/qt/local_path.h"
#include "files/table_file.h"
#include "form/qt/field_edit.h"
#include "form/table_view.h"

namespace ktx37 {

namespace {

// Parses the options; the positional arguments (FILE first) come back in `values`.
std::optional<int> parse(QCommandLineParser& parser, const QStringList& args, const QString& synopsis,
                         const QString& description, QStringList& values) {
  parser.setApplicationDescription(description);
  const QCommandLineOption help = help_option();
  parser.addOption(help);
  parser.addPositionalArgument("FILE", "The table file (*.tbl).");
  // The 2 with or_more asks for FILE and at least one more positional, so set takes any number of
  // pairs; apply checks for exactly two itself.
  return parse_subcommand(parser, args, synopsis, help, 2, values, /*or_more=*/true);
}

// Opens the file as the window's Open does, sets the values, and replaces the file safely when
// anything changed. A refusal leaves the file as it was.
int edit_file(const QString& file, std::vector<FieldValue> values) {
  const auto opened = read_table_or_tell(file);
  if (!opened) return kExitFailure;
  WindowRun run;
  run.form().open(*opened);
  bool changed = false;
  // A refusal returns before any write is attempted.
  if (const auto refusal = set_fields(run, std::move(values), changed)) {
    print_error(file + ": " + *refusal);
    return kExitFailure;
  }
  // Messages from the run are printed even when nothing changed.
  for (const auto& said : run.said()) print_error(file + ": " + QString::fromStdString(said));
  // Nothing changed, so the file is left unwritten.
  if (!changed) return kExitOk;
  const FormState& s = run.state();
  const std::string error =
      write_table_file(local_path(file), s.cur_tbl, static_cast<std::uint8_t>(s.freq.band), s.freq.mutl);
  if (!error.empty()) {
    print_error(QString::fromStdString(error));
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int run_set_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.addPositionalArgument("NAME=VALUE", "A field by its show --json name, list entries counted from 1.");
  QStringList values;
  if (const auto status = parse(parser, args, "set FILE NAME=VALUE...",
                                "Changes fields of a table file with the programmer window's rules.", values))
    return *status;
  std::vector<FieldValue> fields;
  for (const QString& pair : values.mid(1)) {
    const qsizetype eq = pair.indexOf('=');
    // eq is -1 for "mode" and 0 for "=3", and both are refused. "a=b=c" splits at the first '=',
    // giving NAME "a" and VALUE "b=c".
    if (eq <= 0) {
      print_error("'" + pair + "' is not NAME=VALUE");
      return kExitUsage;
    }
    fields.emplace_back(pair.left(eq), value_of_text(pair.mid(eq + 1)));
  }
  return edit_file(values.first(), std::move(fields));
}

int run_apply_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.addPositionalArgument(
      "JSON", "A document of show --json's shape (any subset of its keys), a file holding one, or - for stdin.");
  QStringList values;
  if (const auto status = parse(parser, args, "apply FILE JSON",
                                "Changes the fields of a table file that a show --json document holds.", values))
    return *status;
  if (values.size() != 2) {
    print_error("usage: ktx37ctl apply FILE JSON");
    return kExitUsage;
  }
  // The document itself, a file holding it, or - for the standard input.
  QByteArray text;
  // An argument that starts with '{' after trimming is taken as the document itself, so a file
  // whose name begins with '{' cannot be read this way.
  if (values[1].trimmed().startsWith('{')) {
    text = values[1].toUtf8();
  } else {
    QFile source;
    // The comma expression sets the file name first and then opens the file.
    const bool opened = values[1] == "-" ? source.open(stdin, QIODevice::ReadOnly)
                                         : (source.setFileName(values[1]), source.open(QIODevice::ReadOnly));
    if (!opened) {
      print_error("cannot read " + values[1] + ": " + source.errorString());
      return kExitFailure;
    }
    text = source.readAll();
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  // A well-formed array or number also lands here, and then no parse error text is added.
  if (!doc.isObject()) {
    print_error(values[1] + ": not a JSON object" +
                (error.error != QJsonParseError::NoError ? ": " + error.errorString() : QString()));
    return kExitFailure;
  }
  return edit_file(values.first(), fields_of_document(doc.object()));
}

}  // namespace ktx37
