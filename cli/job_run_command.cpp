// Programming an order from a shell: the next row is shown, the operator puts a pager on the
// board and presses Enter, and the pager is programmed, read back and compared; PASS or FAIL
// follows with the totals. The job file holds every step, so a run stopped at any moment goes
// on where it stopped.
#include "cli/job_run_command.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <memory>

#include "cli/console.h"
#include "cli/console_run.h"
#include "cli/console_trace.h"
#include "cli/job_command.h"
#include "cli/job_shop_commands.h"
#include "cli/run_questions.h"
#include "cli/shop_access.h"
#include "cli/subcommand.h"
#include "cli/terminal.h"
#include "files/file_in_use.h"
#include "files/job_lock.h"
#include "files/qt/local_path.h"
#include "job/job_file.h"
#include "job/job_messages.h"
#include "job/job_press.h"
#include "job/label_queue.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_printer.h"
#include "job/labels/label_sizes.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_press.h"
#include "job/split_job.h"
#include "link/board_link.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"
#include "production/record_written_capcodes.h"

namespace ktx37 {

namespace {

// Usage line handed to parse_subcommand for job run; --labels and --print are shown as
// alternatives because the command refuses both at once.
constexpr const char* kRunSynopsis =
    "job run [--port PATH] [--labels FILE.pdf | --print PRINTER] [--size NAME] [--yes] [--no-record] [--trace FILE] "
    "[--shop URL] [--bench NAME] JOB";
constexpr const char* kStatusSynopsis = "job status [--json] [--shop URL] JOB";

// One line shared by the progress after each press and the header of job status, e.g. done 3,
// failed 1, to do 6.
QString totals_text(const JobTotals& t) {
  return QString("done %1, failed %2, to do %3").arg(t.done).arg(t.failed).arg(t.to_do);
}

// An empty capcode slot shows as '-', so every slot keeps its place: a row with a first capcode
// and no second reads as that capcode followed by ' -'.
QString capcodes_text(const JobRow& row) {
  QStringList codes;
  for (const auto& c : row.capcodes) codes << (c ? QString::fromStdString(capcode_text(*c)) : QString("-"));
  return codes.join(' ');
}

// The next pager, large enough to read from the bench.
void show_next(const Job& job, std::size_t index) {
  // index counts from 0; it is shown plus 1 so that the operator counts rows from 1, as the PASS
  // and FAIL lines do.
  const JobRow& row = job.rows[index];
  print_out(QString("\n=== Row %1 of %2 ===\n  Name:     %3\n  Capcodes: %4\n")
                .arg(index + 1)
                .arg(job.rows.size())
                .arg(QString::fromStdString(row.name))
                .arg(capcodes_text(row)));
}

// Parses the options and the one argument JOB.
std::optional<int> parse_job_argument(QCommandLineParser& parser, const QStringList& args, const char* synopsis,
                                      const QCommandLineOption& help, QString& file) {
  // Registered here so that run and status share the same help text for JOB; parse_subcommand is
  // then asked for exactly one value.
  parser.addPositionalArgument("JOB", "The job file (*.ktxjob).");
  QStringList values;
  // A status comes back when the command ends at once (help shown, or wrong arguments); nullopt
  // means parsing went through and the caller goes on.
  if (const auto status = parse_subcommand(parser, args, synopsis, help, 1, values)) return status;
  file = values.value(0);
  return std::nullopt;
}

// The next pager of an order of the shop: the row that the press has claimed.
void show_claimed(const ShopRow& row, std::size_t rows) {
  // row.number is printed as it comes, without adding 1 as show_next does, and the total is the
  // count of the shop, not the size of a loaded list.
  print_out(QString("\n=== Row %1 of %2 ===\n  Name:     %3\n  Capcodes: %4\n")
                .arg(row.number)
                .arg(rows)
                .arg(QString::fromStdString(row.row.name))
                .arg(capcodes_text(row.row)));
}

// The totals of an order of the shop as they are now, counted by the shop: a press of a large
// order does not load its rows.
JobTotals shop_totals(pg::Connection& db, const std::string& order) {
  // An order the shop cannot summarise gives all-zero totals, which ends the press loop before the
  // first press.
  const std::optional<OrderSummary> counted = order_summary(db, order);
  // Rows under way are added to the rows to do: a row that a bench holds is still work left, so
  // the loop goes on while any exists.
  return counted ? JobTotals{counted->done, counted->failed, counted->under_way + counted->to_do} : JobTotals{};
}

// Presses of the order `order` of the shop, one per input line, until no row is left to do.
int run_shop_presses(Shop& shop, ShopBench& bench, const std::string& order, std::size_t rows, PressContext context,
                     std::istream& presses, bool interactive, CommandTrace& trace) {
  // The context is moved into the press; the caller's copy is not used after this.
  ShopPress press(shop.db(), bench, order, std::move(context));
  // The claimed row is printed the moment the shop hands it to this bench, before it is
  // programmed, so the operator knows which pager to put on the board.
  press.on_claimed([rows](const ShopRow& row) { show_claimed(row, rows); });
  int status = kExitOk;
  // Counted once for each press: the totals told after a press decide whether another follows.
  JobTotals totals = shop_totals(shop.db(), order);
  for (;;) {
    // The loop goes on while a row has failed as well as while one is to do; when the shop then
    // has no row to hand out, the press answers NothingLeft.
    if (totals.failed == 0 && totals.to_do == 0) break;
    if (interactive) print_message("Put the next pager on the board and press Enter (Ctrl+D ends).");
    std::string line;
    // Only the arrival of a line counts, not its text; the end of the input (Ctrl+D, or the last
    // piped line) ends the run with the status so far.
    if (!std::getline(presses, line)) break;
    const ShopPressResult result = press.press();
    // Only Pass is traced as a success; every other outcome, NothingLeft included, is traced as
    // not passed.
    trace.outcome("job run", result.outcome == ShopPressResult::Outcome::Pass);
    using Outcome = ShopPressResult::Outcome;
    if (result.outcome == Outcome::NothingLeft) break;
    // Another run holds what this press needs: the holder is told and the run stops without
    // changing the exit status.
    if (result.outcome == Outcome::HeldElsewhere) {
      print_out(QString::fromStdString(held_elsewhere_text(result.elsewhere)) + '\n');
      break;
    }
    // A refusal is the only outcome that both sets the failure status and stops the run.
    if (result.outcome == Outcome::Refused) {
      print_error(QString::fromStdString(result.reason));
      status = kExitFailure;
      break;
    }
    if (result.outcome == Outcome::Pass) {
      print_out(QString("PASS  row %1\n").arg(result.row));
    } else {
      // A row of 0 means no row was claimed, so the line carries no row number; shop rows already
      // count from 1.
      print_out((result.row ? QString("FAIL  row %1: ").arg(result.row) : QString("FAIL  ")) +
                QString::fromStdString(result.reason) + '\n');
      // The text about the pager to keep aside is printed indented under the FAIL line.
      if (!result.keep_pager.empty()) print_out("      " + QString::fromStdString(result.keep_pager) + '\n');
      status = kExitFailure;
    }
    if (!result.voided.empty()) print_out("VOID  " + QString::fromStdString(result.voided) + '\n');
    // Counted again after each press, because other benches change the order meanwhile and these
    // totals decide whether the loop asks for another pager.
    totals = shop_totals(shop.db(), order);
    print_out(totals_text(totals) + '\n');
  }
  // Counted once more, since the loop may have ended by the end of the input or by a break rather
  // than by the totals.
  const JobTotals left = shop_totals(shop.db(), order);
  if (left.failed == 0 && left.to_do == 0) print_out("Every row of the job is done.\n");
  // Runs after every way out of the loop, a refusal included, so the labels of the rows passed in
  // this run are still put out; an error there fails the run.
  if (const std::string error = press.finish_labels(); !error.empty()) {
    print_error("labels: " + QString::fromStdString(error));
    status = kExitFailure;
  }
  return status;
}

// The error of the read is printed here, so callers only check for nullopt.
std::optional<Job> read_job_or_tell(const QString& file) {
  JobRead read = read_job_file(local_path(file));
  if (!read.job) print_error(QString::fromStdString(read.error));
  return std::move(read.job);
}

}  // namespace

int run_job_run_command(const QStringList& args) {
  // Presses come from standard input; prompts are shown only when it is a terminal, so piped input
  // programs one pager per line without them.
  return run_job_run_command(args, std::cin, platform::is_terminal(stdin));
}

int run_job_run_command(const QStringList& args, std::istream& presses, bool interactive) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Programs the pagers of an order one after another: the next row that is to do, a row left under way "
      "first. Each pager is read (the copy kept in the job), checked, written, read back and compared; only then "
      "is the row done, recorded and labelled. On a terminal each pager waits for Enter; otherwise each input "
      "line programs one pager. The run ends at the end of the input or when no row is left. With --shop, JOB is an "
      "order of the shop, which any number of benches run at once: each press claims this bench's own row under way "
      "first, else the next row to do.");
  const QCommandLineOption help = help_option();
  const QCommandLineOption port = port_option();
  const QCommandLineOption labels("labels", "Add a label for each pager done to the PDF file FILE.pdf.", "FILE.pdf");
  const QCommandLineOption print("print", "Print a label for each pager done on the printer PRINTER.", "PRINTER");
  const QCommandLineOption size("size",
                                "The label size NAME (" + QString::fromStdString([] {
                                  std::string names;
                                  for (const std::string& n : label_size_names())
                                    names += (names.empty() ? "" : ", ") + n;
                                  return names;
                                }()) +
                                    "; the first unless given).",
                                "NAME");
  const QCommandLineOption yes("yes",
                               "Answer Yes to the question about a pager set for another band. A pager that may hold "
                               "a capcode given before is written only when yes is typed on a terminal.");
  const ProductionOptions production;
  const QCommandLineOption trace = trace_option();
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption bench = bench_option();
  // production.no_record belongs to ProductionOptions, so --no-record reads the same as in the
  // other programming commands.
  parser.addOptions({help, port, labels, print, size, yes, production.no_record, trace, shop, bench});
  QString file;
  if (const auto status = parse_job_argument(parser, args, kRunSynopsis, help, file)) return *status;
  // With --shop (or KTX37_SHOP and a JOB that is not a job file), JOB is an order of the shop.
  const std::optional<std::string> address = shop_of_job(parser, shop, file);
  if (parser.isSet(labels) && parser.isSet(print)) {
    print_error("--labels and --print cannot be used together");
    return kExitUsage;
  }
  // Without --size the first known size is used; label_size gives nullopt for an unknown name,
  // which ends with a usage error.
  std::optional<LabelSize> label_size_value = label_sizes().front();
  if (parser.isSet(size)) label_size_value = label_size(parser.value(size).toStdString());
  if (!label_size_value) {
    print_error("unknown label size '" + parser.value(size) + "'");
    return kExitUsage;
  }

  // A shop run has no job file: JOB is an order name, so the path stays empty.
  const std::filesystem::path path = address ? std::filesystem::path() : local_path(file);
  // Labels go into a PDF of their own: never into the job, the record or another kind of file.
  const FileInUse job_file{path, "the job file"};
  const std::filesystem::path pdf = parser.isSet(labels) ? local_path(parser.value(labels)) : std::filesystem::path();
  if (parser.isSet(labels)) {
    // The PDF may be neither the job file nor the programming record; labels_pdf_refusal then
    // checks the file itself.
    std::string refusal = file_in_use_refusal(pdf, {job_file, programming_record_in_use()});
    if (refusal.empty()) refusal = labels_pdf_refusal(pdf);
    // A run of the shop starts a labels file of its own: other benches label the order too.
    if (refusal.empty() && address && std::filesystem::exists(pdf))
      refusal = "the file exists already; give a new file for this run's labels";
    if (!refusal.empty()) {
      print_error("--labels " + parser.value(labels) + ": " + QString::fromStdString(refusal));
      return kExitFailure;
    }
  }
  // Declared outside the branches so that the lock of a local job file is held until the command
  // returns, for the whole run.
  LockAttempt lock;
  std::optional<Job> job;
  std::unique_ptr<Shop> shop_db;
  std::unique_ptr<ShopBench> shop_bench;
  std::size_t shop_rows = 0;
  if (address) {
    shop_db = open_shop_or_tell(*address);
    if (!shop_db) return kExitFailure;
    // The bench name comes from --bench or, without it, from the value of --port.
    const std::string bench_of_run = bench_name(parser, bench, parser.value(port));
    // A ShopError thrown inside ends the lambda; any status other than kExitOk ends the command
    // with failure.
    if (on_shop([&] {
          shop_bench = std::make_unique<ShopBench>(shop_db->db(), file.toStdString(), bench_of_run);
          // hold fails while another run uses the same bench name on this order: one run for each
          // bench.
          if (!shop_bench->hold())
            throw ShopError("Bench " + bench_of_run + " runs already elsewhere: one run for each bench (--bench).");
          // Its rows counted, not loaded: an order may have 100,000.
          const std::optional<OrderSummary> order = order_summary(shop_db->db(), file.toStdString());
          // The four counts added give the size of the order for 'Row N of M'; an order without a
          // summary gives 0.
          shop_rows = order ? std::size_t(order->done + order->failed + order->under_way + order->to_do) : 0;
          return kExitOk;
        }) != kExitOk)
      return kExitFailure;
  } else {
    // The lock is taken before the file is read, so the state read is the one this run goes on to
    // change.
    lock = take_job_lock(path, this_program());
    if (!lock.lock) {
      print_error(QString::fromStdString(lock.error));
      return kExitFailure;
    }
    job = read_job_or_tell(file);
    if (!job) return kExitFailure;
    // A job that run_refusal rejects is not run at all; its reason ends the message.
    if (const std::string refusal = run_refusal(*job); !refusal.empty()) {
      print_error("The job " + file + " cannot be run: " + QString::fromStdString(refusal) + ".");
      return kExitFailure;
    }
  }
  // A pager that holds a capcode written before is asked about. Reading the record is harmless
  // with --no-record too; a record that cannot be read leaves pagers unchecked against it only
  // where the operator chose to do without it.
  const bool no_record = parser.isSet(production.no_record);
  std::string record_error;
  // The record is read even with --no-record, so that earlier capcodes are still checked when it
  // can be read.
  const std::optional<RecordWrittenCapcodes> written = read_written_capcodes(record_file(), record_error);
  if (!written) {
    const QString unread =
        "cannot read the programming record " + record_file_name() + ": " + QString::fromStdString(record_error);
    // Without --no-record an unreadable record is fatal; with it a warning is given and the press
    // gets no written capcodes to check against.
    if (!no_record) {
      print_error(unread);
      return kExitFailure;
    }
    print_error(unread + " (pagers are not checked against it)");
  }

  std::unique_ptr<LabelSink> sink;
  if (parser.isSet(labels)) {
    sink = std::make_unique<PdfLabelSink>(
        pdf, *label_size_value, job && std::filesystem::exists(pdf) ? labels_made(*job) : std::vector<LabelData>{});
  } else if (parser.isSet(print)) {
    std::string error;
    auto printer = system_printer(parser.value(print).toStdString(), error);
    if (!printer) {
      print_error(QString::fromStdString(error));
      return kExitFailure;
    }
    // The printer is moved into the sink, which owns it from now on.
    sink = std::make_unique<PrinterLabelSink>(std::move(printer), *label_size_value);
  }

  // --port gives one device; without it every board port device found is offered to the link kit.
  const std::vector<std::string> devices =
      parser.isSet(port) ? std::vector<std::string>{parser.value(port).toStdString()} : board_port_devices();
  LinkKit kit = make_qt_link_kit(devices);
  ConsoleView view;
  ConsoleTrace traced(parser, trace, "job run", kit, view, {job_file, {pdf, "the labels file"}});
  RunQuestions questions(traced.command(), presses, interactive, parser.isSet(yes));
  std::unique_ptr<ProgrammingRecord> record;
  if (!no_record) record = std::make_unique<ProgrammingRecord>(record_file(), view);
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, questions);
  // selected() counts from 1 into devices; 0 or anything out of range gives an empty name. Called
  // at each use, it reports the port selected at that moment.
  const auto device = [&] {
    const int selected = kit.port->selected();
    return selected >= 1 && selected <= static_cast<int>(devices.size())
               ? devices[static_cast<std::size_t>(selected - 1)]
               : std::string();
  };
  // record is null with --no-record, sink is null without --labels or --print, and the written
  // capcodes are null when the record could not be read.
  PressContext context{
      link, questions, device, local_time_now, "ktx37ctl", record.get(), sink.get(), {}, written ? &*written : nullptr};
  if (address) {
    // The whole shop loop runs inside on_shop, so a ShopError at any press ends the run with its
    // message.
    const int status = on_shop([&] {
      return run_shop_presses(*shop_db, *shop_bench, file.toStdString(), shop_rows, context, presses, interactive,
                              traced.command());
    });
    return status;
  }
  JobPress press(*job, path, std::move(context));

  int status = kExitOk;
  // When this fails the command ends with failure before any pager is asked for.
  if (!press.finish_done_rows()) return kExitFailure;
  // next_row gives a row index counted from 0, or nullopt when no row is left to do.
  while (const auto next = press.next_row()) {
    show_next(*job, *next);
    if (interactive) print_message("Put the pager on the board and press Enter (Ctrl+D ends).");
    std::string line;
    if (!std::getline(presses, line)) break;
    const PressResult result = press.press();
    traced.command().outcome("job run", result.outcome == PressResult::Outcome::Pass);
    // Stopped is the only local outcome that ends the run early; it always fails it.
    if (result.outcome == PressResult::Outcome::Stopped) {
      status = kExitFailure;
      break;
    }
    if (result.outcome == PressResult::Outcome::Pass) {
      // result.row counts from 0 here, hence plus 1, unlike the rows of the shop.
      print_out(QString("PASS  row %1\n").arg(result.row + 1));
    } else {
      print_out(QString("FAIL  row %1: %2\n").arg(result.row + 1).arg(QString::fromStdString(result.reason)));
      if (!result.keep_pager.empty()) print_out("      " + QString::fromStdString(result.keep_pager) + '\n');
      status = kExitFailure;
    }
    if (result.voided) print_out("VOID  " + QString::fromStdString(void_label_text(*job, *result.voided)) + '\n');
    // The totals come from the job in memory, which the press has just updated.
    print_out(totals_text(job_totals(*job)) + '\n');
  }
  // next_row is asked again so the message appears only when nothing is left, not when the input
  // ended first.
  if (!press.next_row()) print_out("Every row of the job is done.\n");
  if (sink) {
    // The labels held back in the job are sent to the sink after the last press; an error fails
    // the run.
    if (const std::string error = send_held_labels(*job, path, *sink); !error.empty()) {
      print_error("labels: " + QString::fromStdString(error));
      status = kExitFailure;
    }
  }
  return status;
}

int run_job_status_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows the totals and the rows of a job: state, attempts, the reason of the last failure, when and on "
      "which port each row was programmed (and, in the shop, on which bench). Works while another program runs the "
      "job.");
  const QCommandLineOption help = help_option();
  const QCommandLineOption json("json", "Print the totals and rows as JSON.");
  const QCommandLineOption shop = shop_option();
  parser.addOptions({help, json, shop});
  QString file;
  if (const auto status = parse_job_argument(parser, args, kStatusSynopsis, help, file)) return *status;
  // benches runs parallel to the rows; it stays empty for a job file, and bench gives an empty
  // text past its end.
  std::vector<std::string> benches;  // an order of the shop: who holds each row or did it
  const std::optional<Job> job = read_job_or_order(parser, shop, file, &benches);
  if (!job) return kExitFailure;
  const auto bench = [&](std::size_t i) { return QString::fromStdString(i < benches.size() ? benches[i] : ""); };
  const JobTotals t = job_totals(*job);

  if (parser.isSet(json)) {
    QJsonArray rows;
    for (std::size_t i = 0; i < job->rows.size(); ++i) {
      const JobRow& row = job->rows[i];
      QJsonArray capcodes;
      // A missing capcode becomes JSON null, so each slot keeps its position in the array.
      for (const auto& c : row.capcodes) capcodes.append(c ? QJsonValue(static_cast<qint64>(*c)) : QJsonValue());
      // row counts from 1 like the text output; line is taken from the row as stored.
      QJsonObject line{{"row", static_cast<qint64>(i + 1)},
                       {"line", row.line},
                       {"name", QString::fromStdString(row.name)},
                       {"capcodes", capcodes},
                       {"state", QString::fromLatin1(state_name(row.state).data())},
                       {"reason", QString::fromStdString(row.reason)},
                       {"attempts", row.attempts},
                       {"time", QString::fromStdString(row.time)},
                       {"port", QString::fromStdString(row.port)}};
      // The bench key appears only for orders of the shop, where benches was filled.
      if (!benches.empty()) line.insert("bench", bench(i));
      rows.append(line);
    }
    QJsonObject doc{{"name", QString::fromStdString(job->name)},
                    {"rows_total", static_cast<qint64>(job->rows.size())},
                    {"done", t.done},
                    {"failed", t.failed},
                    {"to_do", t.to_do},
                    {"rows", rows}};
    // Only a split job carries the split object, with its parts and its time.
    if (job->split) {
      QJsonArray parts;
      for (const std::string& part : job->split->parts) parts.append(QString::fromStdString(part));
      doc.insert("split", QJsonObject{{"parts", parts}, {"time", QString::fromStdString(job->split->time)}});
    }
    print_out(QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented)));
    return kExitOk;
  }

  print_out(QString("Job %1: %2 rows, %3\n")
                .arg(QString::fromStdString(job->name))
                .arg(job->rows.size())
                .arg(totals_text(t)));
  if (job->split) print_out("Split into " + QString::fromStdString(split_text(*job->split)) + ": run the parts.\n");
  if (job->pushed)
    print_out("Pushed as " + QString::fromStdString(pushed_text(*job->pushed)) + ": run the order from the shop.\n");
  for (std::size_t i = 0; i < job->rows.size(); ++i) {
    const JobRow& row = job->rows[i];
    // The row number is right-aligned in 5 columns and the state left-aligned in 9 (a negative
    // width pads on the right), so the columns line up, e.g. '    3  done     ...'.
    QString text = QString("%1  %2  %3  %4")
                       .arg(i + 1, 5)
                       .arg(QString::fromLatin1(state_name(row.state).data()), -9)
                       .arg(capcodes_text(row))
                       .arg(QString::fromStdString(row.name));
    if (row.attempts > 0) text += QString("  attempts %1").arg(row.attempts);
    // Time and port are printed together, only once a time has been recorded.
    if (!row.time.empty()) text += "  " + QString::fromStdString(row.time + " " + row.port);
    if (!bench(i).isEmpty()) text += "  bench " + bench(i);
    if (!row.reason.empty()) text += "  (" + QString::fromStdString(row.reason) + ")";
    print_out(text + '\n');
  }
  return kExitOk;
}

}  // namespace ktx37
