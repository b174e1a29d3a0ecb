/*
 * Writes job output on paper. export writes the delivery list of done pagers as CSV or PDF, and
 * labels writes a PDF of labels for done rows. Both check the output file before reading the job,
 * from a file or the shop through read_job_or_order, so a refused output costs no read.
 * job_command_paints picks out, from the raw arguments, labels, runs given --labels or --print,
 * and exports to a .pdf.
 */
#include "cli/job_paper_commands.h"

#include <QCommandLineParser>

#include "cli/console.h"
#include "cli/job_shop_commands.h"
#include "cli/shop_access.h"
#include "cli/subcommand.h"
#include "files/atomic_file.h"
#include "files/file_in_use.h"
#include "files/qt/local_path.h"
#include "job/delivery_list.h"
#include "job/job_file.h"
#include "job/job_press.h"
#include "job/labels/delivery_pdf.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_sizes.h"
#include "job/row_selection.h"
#include "production/qt/user_files.h"

namespace ktx37 {

namespace {

// Case is ignored, so "OUT.PDF" counts as a PDF.
bool is_pdf(const QString& file) { return file.endsWith(".pdf", Qt::CaseInsensitive); }

int told_failure(const std::string& error) {
  print_error(QString::fromStdString(error));
  return kExitFailure;
}

// A delivery list or labels go into a file of their own, never over the job or the record,
// --force or not.
bool refuse_kept_file(const QString& out, const QString& job) {
  // Refused whatever --force says: the output may not be the job file itself or the programming
  // record.
  const std::string refusal =
      file_in_use_refusal(local_path(out), {{local_path(job), "the job file"}, programming_record_in_use()});
  if (refusal.empty()) return false;
  print_error(out + ": " + QString::fromStdString(refusal));
  return true;
}

}  // namespace

bool job_command_paints(const QStringList& args) {
  // Here args still begins with "job", unlike the handlers below.
  if (args.size() < 2 || args[0] != "job") return false;
  if (args[1] == "labels") return true;
  // A run that labels its pagers.
  if (args[1] == "run")
    return std::any_of(args.begin() + 2, args.end(),
                       [](const QString& a) { return a.startsWith("--labels") || a.startsWith("--print"); });
  // For example, "job export J out.PDF" gives true and "job export J out.csv" gives false.
  return args[1] == "export" && std::any_of(args.begin() + 2, args.end(), is_pdf);
}

int run_job_export_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes the delivery list of a job: every pager that is done, with its name, capcodes, frequency, baud rate, "
      "time, port and the list's other columns. FILE.csv is for spreadsheets; FILE.pdf adds the totals of the "
      "order (done, failed, to do).");
  const QCommandLineOption force("force", "Replace an existing file.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption help = help_option();
  parser.addOptions({force, shop, help});
  parser.addPositionalArgument("JOB", "The job file (*.ktxjob), or the order's name in the shop.");
  parser.addPositionalArgument("FILE", "The delivery list to write (*.csv or *.pdf).");
  QStringList files;
  if (const auto status =
          parse_subcommand(parser, args, "job export JOB FILE.csv|FILE.pdf [--force] [--shop URL]", help, 2, files))
    return *status;
  const QString& out = files[1];
  // The extension is checked first, so a wrong one is a usage error before any file is touched.
  if (!is_pdf(out) && !out.endsWith(".csv", Qt::CaseInsensitive)) {
    print_error(out + ": the delivery list is written as .csv or .pdf");
    return kExitUsage;
  }
  // The kept-file check applies whether or not --force is given.
  if (refuse_kept_file(out, files[0]) || (!parser.isSet(force) && refuse_existing(out))) return kExitFailure;
  const auto job = read_job_or_order(parser, shop, files[0]);
  if (!job) return kExitFailure;

  const DeliveryList list = delivery_list(*job);
  if (is_pdf(out)) {
    const std::string error = write_delivery_pdf(local_path(out), list);
    if (!error.empty()) return told_failure(error);
  } else {
    const std::string text = delivery_csv(list);
    const std::string error =
        replace_file(local_path(out), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!error.empty()) return told_failure(error);
  }
  // The totals come from the list itself, so a CSV and a PDF report the same counts.
  print_message(QString("%1: %2 done, %3 failed, %4 to do").arg(out).arg(list.done).arg(list.failed).arg(list.to_do));
  return kExitOk;
}

int run_job_labels_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes the labels of a job's done pagers as a PDF whose page is the label's size (or the sheet's). By default "
      "every done row; rows named with --rows must be done.");
  const QCommandLineOption rows("rows", "The rows to label, counted from 1: 3,7-9.", "ROWS");
  const QCommandLineOption size("size",
                                "The label size: " + QString::fromStdString([] {
                                  std::string names;
                                  for (const auto& name : label_size_names())
                                    names += (names.empty() ? "" : ", ") + name;
                                  return names;
                                }()) +
                                    " (default " + QString::fromStdString(label_sizes().front().name) + ").",
                                "SIZE");
  const QCommandLineOption force("force", "Replace an existing file.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption help = help_option();
  parser.addOptions({rows, size, force, shop, help});
  parser.addPositionalArgument("JOB", "The job file (*.ktxjob), or the order's name in the shop.");
  parser.addPositionalArgument("FILE", "The PDF file to write.");
  QStringList files;
  if (const auto status = parse_subcommand(
          parser, args, "job labels JOB FILE.pdf [--rows 3,7-9] [--size 62x29] [--force] [--shop URL]", help, 2, files))
    return *status;
  const auto label_size_chosen =
      parser.isSet(size) ? label_size(parser.value(size).toStdString()) : std::optional(label_sizes().front());
  // An unknown size name gives no size and a usage status.
  if (!label_size_chosen) {
    print_error("--size: no label size \"" + parser.value(size) + "\" (see 'ktx37ctl job labels --help')");
    return kExitUsage;
  }
  const QString& out = files[1];
  if (refuse_kept_file(out, files[0]) || (!parser.isSet(force) && refuse_existing(out))) return kExitFailure;
  const auto job = read_job_or_order(parser, shop, files[0]);
  if (!job) return kExitFailure;

  std::vector<std::size_t> chosen;
  if (parser.isSet(rows)) {
    // select_rows takes row numbers counted from 1 and gives indexes counted from 0, which is why
    // i + 1 is printed below.
    const RowSelection selection = select_rows(parser.value(rows).toStdString(), job->rows.size());
    if (!selection.error.empty()) {
      print_error("--rows: " + QString::fromStdString(selection.error));
      return kExitUsage;
    }
    bool all_done = true;
    // Every row that is not done is reported before failing, not just the first one.
    for (const std::size_t i : selection.rows) {
      if (job->rows[i].state == RowState::Done) continue;
      print_error(QString("row %1 is not done (%2): it gets no label")
                      .arg(i + 1)
                      .arg(QString::fromStdString(std::string(state_name(job->rows[i].state)))));
      all_done = false;
    }
    if (!all_done) return kExitFailure;
    chosen = selection.rows;
  } else {
    // Without --rows, every done row is labelled in job order; a job with no done row is a
    // failure, not an empty PDF.
    for (std::size_t i = 0; i < job->rows.size(); ++i)
      if (job->rows[i].state == RowState::Done) chosen.push_back(i);
    if (chosen.empty()) {
      print_error(files[0] + ": no row is done yet: there are no labels to write");
      return kExitFailure;
    }
  }
  std::vector<LabelData> labels;
  for (const std::size_t i : chosen) labels.push_back(label_of(*job, i));
  const std::string error = write_labels_pdf(local_path(out), labels, *label_size_chosen);
  if (!error.empty()) return told_failure(error);
  print_message(QString("%1: %2 labels").arg(out).arg(labels.size()));
  return kExitOk;
}

}  // namespace ktx37
