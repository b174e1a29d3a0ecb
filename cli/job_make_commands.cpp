/*
 * Makes job files. new builds a job from a CSV list of pagers or a plan of capcodes, checked
 * against the template table and the programming record; split divides the rows left to do among
 * part files. Both guard the files they write with a job lock, taken through may_replace or
 * take_job_lock and kept until the write is done. With a shop, new adds the shop's capcode clashes
 * to the problems that tell_problems reports and pushes the order there instead of writing a file.
 */
#include "cli/job_make_commands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <filesystem>

#include "cli/console.h"
#include "cli/job_command.h"
#include "cli/job_shop_commands.h"
#include "cli/shop_access.h"
#include "cli/subcommand.h"
#include "files/job_lock.h"
#include "files/qt/local_path.h"
#include "job/job_file.h"
#include "job/make_job.h"
#include "job/split_job.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"
#include "production/record_written_capcodes.h"

namespace ktx37 {

namespace {

// Whether `file` may be (re)written: an existing one only with --force, and never while a run
// holds it. The lock taken, if any, is kept in `lock` until the file is written.
bool may_replace(const QString& file, bool force, std::unique_ptr<JobLock>& lock) {
  // The --force check comes first; after it, a missing file needs no lock.
  if (!force && refuse_existing(file)) return false;
  if (!std::filesystem::exists(local_path(file))) return true;
  // An existing file is locked, so a run holding it makes the replace fail. The lock is handed out
  // through `lock` and lasts as long as the caller keeps it.
  LockAttempt attempt = take_job_lock(local_path(file), this_program());
  if (attempt.lock) {
    lock = std::move(attempt.lock);
    return true;
  }
  // A set holder means another program holds the lock and is told with who it is; otherwise the
  // lock failed for the reason in error.
  print_error(file + ": " + QString::fromStdString(attempt.holder ? in_use_text(*attempt.holder) : attempt.error));
  return false;
}

std::optional<std::int64_t> whole_number(const QCommandLineParser& parser, const QCommandLineOption& option) {
  bool ok = false;
  // Surrounding spaces are allowed: " 12 " gives 12, while "1.5" or an empty value is refused.
  const qlonglong value = parser.value(option).trimmed().toLongLong(&ok);
  if (!ok) {
    // The message names the option by its last name, such as --count.
    print_error("--" + option.names().constLast() + " takes a whole number");
    return std::nullopt;
  }
  return value;
}

std::string file_text(const QString& file) { return file.toStdString(); }

// The 1st capcodes of a list's rows, where they are capcodes, at their lines.
std::vector<CapcodeAt> list_capcodes(const OrderList& list) {
  std::vector<CapcodeAt> capcodes;
  // Rows whose first capcode is not a number, or lies outside kPagerCapcodeMin to kCapcodeMax, are
  // left out, so only the others reach the shop's clash check.
  for (const OrderListRow& row : list.rows)
    if (const auto number = capcode_number(row.capcodes[0]);
        number && *number >= kPagerCapcodeMin && *number <= kCapcodeMax)
      capcodes.push_back({row.line, static_cast<std::uint32_t>(*number)});
  return capcodes;
}

// The capcodes of a plan, at their places.
std::vector<CapcodeAt> plan_places(const Plan& plan) {
  std::vector<CapcodeAt> capcodes;
  const std::vector<std::uint32_t> numbers = plan_capcodes(plan);
  // Places count from 1: the third capcode of the plan sits at place 3.
  for (std::size_t i = 0; i < numbers.size(); ++i) capcodes.push_back({static_cast<int>(i + 1), numbers[i]});
  return capcodes;
}

}  // namespace

// Tells every problem on stderr; true when they stop the job.
bool tell_problems(const QString& where, const std::vector<OrderProblem>& problems, Confirmed confirmed, bool plan,
                   const QString& refused) {
  for (const OrderProblem& p : problems) {
    QString text = where + ": " + QString::fromStdString(problem_line_text(p, plan));
    // A Warning is printed but does not block. A NeedsConfirmation problem turns into a warning
    // when its --allow flag was given, and its hint is appended either way. For example, a reused
    // capcode with --allow-reused prints "warning: ORDER.csv: ... (--allow-reused to give it
    // again)".
    if (p.kind == ProblemKind::Warning) text = "warning: " + text;
    if (p.kind == ProblemKind::NeedsConfirmation) {
      const bool reused = p.confirmation == Confirmation::Reused;
      if (reused ? confirmed.reused : confirmed.idle_codeword) text = "warning: " + text;
      text += reused ? " (--allow-reused to give it again)" : " (--allow-idle to use it)";
    }
    print_message(text);
  }
  // Whether the problems stop the job is left to blocks_job, using the same confirmations.
  if (!blocks_job(problems, confirmed)) return false;
  print_error(refused + ": " + where + " has problems (listed above)");
  return true;
}

int run_job_new_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Makes a job file from an order: a list of pagers (a CSV file) or a plan of capcodes, with the table file "
      "that every pager of the order gets. Every problem of the list is told with its line; the job is written "
      "only when none stops it.");
  const QCommandLineOption template_option("template", "The order's table file (*.tbl).", "T.tbl");
  const QCommandLineOption list("list", "The list of pagers (CSV: capcode, name, capcode2-4, other columns).",
                                "ORDER.csv");
  const QCommandLineOption first("first", "A plan: the 1st capcode of the first pager.", "C");
  const QCommandLineOption step("step", "A plan: the step between capcodes (8 keeps one frame; default 1).", "S");
  const QCommandLineOption count("count", "A plan: how many pagers.", "N");
  const QCommandLineOption allow_reused("allow-reused",
                                        "Give 1st capcodes that the programming record shows as written before.");
  const QCommandLineOption allow_idle("allow-idle",
                                      "Use capcodes 2007664-2007671 of a list, whose address is the idle codeword.");
  const QCommandLineOption name("name", "The order's name (default: the job file's name).", "NAME");
  const QCommandLineOption force("force", "Replace an existing job file.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption bench = bench_option();
  const QCommandLineOption help = help_option();
  parser.addOptions(
      {template_option, list, first, step, count, allow_reused, allow_idle, name, force, shop, bench, help});
  parser.addPositionalArgument("JOB", "The job file to write (*.ktxjob), or the order's name in the shop.");
  QStringList files;
  if (const auto status = parse_subcommand(
          parser, args,
          "job new JOB --template T.tbl (--list ORDER.csv | --first C [--step S] --count N) [--allow-reused] "
          "[--allow-idle] [--name NAME] [--force] [--shop URL [--bench NAME]]",
          help, 1, files))
    return *status;
  const QString job_file = files[0];
  const bool from_list = parser.isSet(list);
  // Any of --first, --count or --step makes this a plan, so --step together with --list counts as
  // both and is refused.
  const bool from_plan = parser.isSet(first) || parser.isSet(count) || parser.isSet(step);
  if (!parser.isSet(template_option) || from_list == from_plan ||
      (from_plan && !(parser.isSet(first) && parser.isSet(count)))) {
    print_error("job new needs --template and either --list or --first with --count (see 'ktx37ctl job new --help')");
    return kExitUsage;
  }
  Plan plan;
  if (from_plan) {
    const auto f = whole_number(parser, first);
    // Without --step, the step defaults to 1.
    const auto s = parser.isSet(step) ? whole_number(parser, step) : std::optional<std::int64_t>(1);
    const auto c = whole_number(parser, count);
    if (!f || !s || !c) return kExitUsage;
    plan = {*f, *s, *c};
  }

  // An order made in the shop (JOB is its name there), or a job file.
  const std::optional<std::string> shop_address = shop_of_job(parser, shop, job_file);
  std::unique_ptr<Shop> in_shop;
  std::unique_ptr<JobLock> lock;
  if (shop_address) {
    const QString order = parser.isSet(name) ? parser.value(name) : job_file;
    // The shop order is named by --name, else by JOB as given.
    if (!(in_shop = shop_for_new_order(*shop_address, order.toStdString()))) return kExitFailure;
  } else if (!may_replace(job_file, parser.isSet(force), lock)) {
    return kExitFailure;
  }
  const auto loaded = read_table_or_tell(parser.value(template_option));
  if (!loaded) return kExitFailure;

  const Confirmed confirmed{parser.isSet(allow_reused), parser.isSet(allow_idle)};
  // The record must be read: an unread record would let a capcode given before pass as new.
  std::string record_error;
  const auto written = read_written_capcodes(record_file(), record_error);
  if (!written) {
    print_error("cannot read the programming record " + record_file_name() + ": " +
                QString::fromStdString(record_error));
    return kExitFailure;
  }
  // The name is --name; otherwise JOB itself in a shop, or else the job file's base name, so
  // "orders/may.ktxjob" gives "may".
  JobHead head{parser.isSet(name) ? parser.value(name).toStdString()
                                  : (in_shop ? job_file : QFileInfo(job_file).completeBaseName()).toStdString(),
               iso_8601(local_time_now()),
               {},
               loaded->table};
  Job job;
  if (from_list) {
    const QString list_file = parser.value(list);
    QFile in(list_file);
    if (!in.open(QIODevice::ReadOnly)) {
      print_error("cannot read " + list_file + ": " + in.errorString());
      return kExitFailure;
    }
    const QByteArray bytes = in.readAll();
    OrderList order = read_order_list(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // The list is checked against the template table and the record already read.
    std::vector<OrderProblem> problems = check_list(order, loaded->table, &*written);
    // Shop clashes join the problems before they are told, so they are reported and judged
    // together with the list's own.
    if (in_shop && !add_shop_clashes(*in_shop, problems, list_capcodes(order))) return kExitFailure;
    if (tell_problems(list_file, problems, confirmed, false)) return kExitFailure;
    head.source = "list " + file_text(list_file);
    job = job_from_list(std::move(order), std::move(head));
  } else {
    head.source = plan_source(plan);
    std::vector<OrderProblem> problems = check_plan(plan, loaded->table, &*written);
    if (in_shop && !add_shop_clashes(*in_shop, problems, plan_places(plan))) return kExitFailure;
    if (tell_problems("the plan", problems, confirmed, true)) return kExitFailure;
    job = job_from_plan(plan, std::move(head));
  }
  // No job is saved or pushed when it has no rows.
  if (job.rows.empty()) {
    print_error("no job written: the list holds no pagers");
    return kExitFailure;
  }
  // A shop order is pushed instead of written, and push_new_order supplies the exit status.
  if (in_shop) return push_new_order(*in_shop, job, confirmed.reused, bench_name(parser, bench), from_plan);
  const std::string error = save_job_file(local_path(job_file), job);
  if (!error.empty()) {
    print_error(QString::fromStdString(error));
    return kExitFailure;
  }
  return kExitOk;
}

int run_job_split_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Splits the rows of a job that are left to do into N job files beside it, JOB-1.ktxjob to JOB-N.ktxjob, one "
      "per bench, in runs of neighbouring rows. Rows already done go with part 1. JOB is marked as split, with its "
      "parts' names: it is not run (or split) again, while its status and delivery list can still be read.");
  const QCommandLineOption parts("parts", "How many parts (2 or more).", "N");
  const QCommandLineOption force("force", "Replace existing part files.");
  const QCommandLineOption help = help_option();
  parser.addOptions({parts, force, help});
  parser.addPositionalArgument("JOB", "The job file (*.ktxjob).");
  QStringList files;
  if (const auto status = parse_subcommand(parser, args, "job split JOB --parts N [--force]", help, 1, files))
    return *status;
  bool ok = false;
  const int n = parser.value(parts).toInt(&ok);
  // Without --parts the value is empty and fails toInt as well; "--parts 1" is refused by n < 2.
  if (!parser.isSet(parts) || !ok || n < 2) {
    print_error("--parts takes a whole number of 2 or more");
    return kExitUsage;
  }
  const QString job_file = files[0];
  const std::filesystem::path job_path = local_path(job_file);

  // Held while the parts are written: no run starts on the job meanwhile.
  LockAttempt locked = take_job_lock(job_path, this_program());
  if (!locked.lock) {
    print_error(job_file + ": " + QString::fromStdString(locked.holder ? in_use_text(*locked.holder) : locked.error));
    return kExitFailure;
  }
  const JobRead read = read_job_file(job_path);
  if (!read.job) {
    print_error(QString::fromStdString(read.error));
    return kExitFailure;
  }
  const SplitJob split = split_job(*read.job, n);
  if (!split.error.empty()) {
    print_error(job_file + ": " + QString::fromStdString(split.error));
    return kExitFailure;
  }
  std::vector<std::unique_ptr<JobLock>> part_locks(split.parts.size());
  std::vector<QString> part_files;
  // Part files are named for k from 1 to n, and each must pass may_replace. Its lock stays in
  // part_locks until save_split has finished.
  for (int k = 1; k <= n; ++k) {
    part_files.push_back(QString::fromStdString(part_file_name(job_file.toStdString(), k)));
    if (!may_replace(part_files.back(), parser.isSet(force), part_locks[std::size_t(k - 1)])) return kExitFailure;
  }
  std::vector<std::filesystem::path> part_paths;
  for (const QString& part : part_files) part_paths.push_back(local_path(part));
  // save_split is given save_job_file as its writer and the time of the split.
  if (const std::string error =
          save_split(*read.job, job_path, split, part_paths, iso_8601(local_time_now()), save_job_file);
      !error.empty()) {
    print_error(QString::fromStdString(error));
    return kExitFailure;
  }
  // Prints one line per part on stdout with its row count, such as "JOB-2.ktxjob: 14 rows".
  for (std::size_t k = 0; k < split.parts.size(); ++k)
    print_out(part_files[k] + QString(": %1 rows\n").arg(split.parts[k].rows.size()));
  return kExitOk;
}

}  // namespace ktx37
