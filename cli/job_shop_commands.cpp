// Orders between job files and the shop: a job file's order pushed into the shop, an order of
// the shop pulled back into a job file, a row under way handed back once its pager is found.
#include "cli/job_shop_commands.h"

#include <QCommandLineParser>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/console.h"
#include "cli/job_command.h"
#include "cli/job_make_commands.h"
#include "cli/shop_access.h"
#include "cli/subcommand.h"
#include "files/atomic_file.h"
#include "files/job_lock.h"
#include "files/qt/local_path.h"
#include "job/job_file.h"
#include "job/split_job.h"
#include "pager/capcode.h"
#include "production/qt/qt_local_time.h"

namespace ktx37 {

namespace {

QString text_of(const std::string& text) { return QString::fromStdString(text); }

// The bytes of the file at `path`; nullopt when it cannot be read.
std::optional<std::vector<std::uint8_t>> file_bytes(const std::filesystem::path& path) {
  // Read in binary so that the bytes can later be written back exactly as they were.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file sets eof and fail, which is expected; only bad signals a failed
  // read.
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Jobs made from a plan have their problems told differently by tell_problems.
bool made_by_plan(const Job& job) { return job.source.starts_with("plan "); }

// The lock of a job file that exists, so that no run changes it meanwhile; told when another
// program holds it. `lock` stays empty for a file that does not exist.
bool lock_job_file(const QString& file, std::unique_ptr<JobLock>& lock) {
  // No file means nothing to lock: true comes back with lock empty, as job pull writes a new file.
  if (!std::filesystem::exists(local_path(file))) return true;
  LockAttempt attempt = take_job_lock(local_path(file), this_program());
  if (attempt.lock) {
    lock = std::move(attempt.lock);
    return true;
  }
  // When the holder is known it is named; otherwise the error of the attempt is told.
  print_error(file + ": " + text_of(attempt.holder ? in_use_text(*attempt.holder) : attempt.error));
  return false;
}

}  // namespace

std::optional<Job> read_job_or_order(const QCommandLineParser& parser, const QCommandLineOption& shop,
                                     const QString& job, std::vector<std::string>* benches) {
  const std::optional<std::string> address = shop_of_job(parser, shop, job);
  if (!address) {
    JobRead read = read_job_file(local_path(job));
    if (!read.job) print_error(text_of(read.error));
    return std::move(read.job);
  }
  const auto db = open_shop_or_tell(*address);
  if (!db) return std::nullopt;
  std::optional<Job> loaded;
  // The status of on_shop is not checked: on a ShopError loaded stays nullopt, which is what the
  // caller tests.
  on_shop([&] {
    std::optional<ShopOrder> order = load_order(db->db(), job.toStdString());
    if (!order) throw ShopError("The shop holds no order named " + job.toStdString() + ".");
    // benches is optional; only callers that show benches pass a vector.
    if (benches) *benches = std::move(order->benches);
    loaded = std::move(order->job);
    return kExitOk;
  });
  return loaded;
}

std::unique_ptr<Shop> shop_for_new_order(const std::string& address, const std::string& name) {
  auto shop = open_shop_or_tell(address);
  // refuse_taken_name throws when the name is already taken; the shop is then dropped, so the
  // caller gets null for both a failed open and a taken name.
  if (shop && on_shop([&] {
                refuse_taken_name(shop->db(), name);
                return kExitOk;
              }) != kExitOk)
    shop.reset();
  return shop;
}

bool add_shop_clashes(Shop& shop, std::vector<OrderProblem>& problems, const std::vector<CapcodeAt>& capcodes) {
  return on_shop([&] {
           const std::vector<OrderProblem> clashes = capcode_clashes(shop.db(), capcodes);
           problems.insert(problems.end(), clashes.begin(), clashes.end());
           // Stable sort by line: shop clashes join the problems found locally, and problems of
           // the same line keep their order.
           std::stable_sort(problems.begin(), problems.end(),
                            [](const OrderProblem& a, const OrderProblem& b) { return a.line < b.line; });
           return kExitOk;
         }) == kExitOk;
}

int push_new_order(Shop& shop, const Job& job, bool allow_reused, const std::string& bench, bool plan) {
  return on_shop([&] {
    // The second field is false here, unlike job push without --bench, which passes true.
    const Pushed pushed = push_order(shop.db(), job, {bench, false, allow_reused, {}});
    // Clashes that came into the shop since the list was checked.
    if (!pushed.pushed) {
      tell_problems("the shop", pushed.problems, {allow_reused, true}, plan, "no order made");
      return kExitFailure;
    }
    print_message(QString("%1: an order of %2 pagers in the shop %3")
                      .arg(text_of(job.name))
                      .arg(job.rows.size())
                      .arg(text_of(shop.shown())));
    return kExitOk;
  });
}

int run_job_push_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Puts a job file's order into the shop, where any number of benches program it at once. The rows keep their "
      "states; the capcode of each row whose write started goes into the shop's register, and the copies and "
      "writes into its history. Refused, with every clash named, when a 1st capcode is in the register or in "
      "another order of the shop. A job file of an order pulled from the shop brings that order back with the "
      "file's states. The job file is marked as pushed: it is not run, split or pushed again.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption name("name", "The order's name in the shop (default: the job's name).", "NAME");
  const QCommandLineOption allow_reused("allow-reused",
                                        "Give 1st capcodes that the shop has given before or holds in another order.");
  const QCommandLineOption bench = bench_option();
  const QCommandLineOption help = help_option();
  parser.addOptions({shop, name, allow_reused, bench, help});
  parser.addPositionalArgument("FILE", "The job file (*.ktxjob).");
  QStringList files;
  if (const auto status = parse_subcommand(
          parser, args, "job push FILE.ktxjob [--shop URL] [--name NAME] [--allow-reused] [--bench NAME]", help, 1,
          files))
    return *status;
  // files has exactly one value, as parse_subcommand was asked for one.
  const QString& file = files[0];
  const auto address = named_shop_or_tell(parser, shop);
  if (!address) return kExitUsage;
  std::unique_ptr<JobLock> lock;
  if (!lock_job_file(file, lock)) return kExitFailure;
  JobRead read = read_job_file(local_path(file));
  if (!read.job) {
    print_error(text_of(read.error));
    return kExitFailure;
  }
  Job& job = *read.job;
  // A job file already pushed is refused, so its capcodes cannot reach the shop twice.
  if (const std::string refusal = pushed_refusal(job); !refusal.empty()) {
    print_error(file + ": " + text_of(refusal) + "; it is not pushed again.");
    return kExitFailure;
  }
  // The name is changed only after the refusal check, so both the mark and the order carry the new
  // name.
  if (parser.isSet(name)) job.name = parser.value(name).toStdString();
  const auto db = open_shop_or_tell(*address);
  if (!db) return kExitFailure;
  // The file is marked as pushed before the order goes into the shop, and put back as it was
  // when the shop does not take the order: at no moment may both the file and the shop's order
  // be run, which would give their capcodes twice.
  std::optional<std::vector<std::uint8_t>> before = file_bytes(local_path(file));
  Job marked = job;
  // The mark names the shop, the order and the time; only this copy is saved, while job goes to
  // the shop unmarked.
  marked.pushed = JobPushed{db->shown(), job.name, iso_8601(local_time_now())};
  if (const std::string error = before ? save_job_file(local_path(file), marked) : "it cannot be read";
      !error.empty()) {
    print_error(file + ": the job cannot be marked as pushed (" + text_of(error) + "); not pushed.");
    return kExitFailure;
  }
  // Stays false when the shop refuses or the lambda throws before the push returns, which is what
  // puts the file back below.
  bool in_shop = false;
  const int status = on_shop([&] {
    // Without --bench, the rows that the file's run left under way are held by this PC with the
    // row's board, as a run of the shop on this PC with that board names itself.
    const Pushed pushed =
        push_order(db->db(), job, {bench_name(parser, bench), !parser.isSet(bench), parser.isSet(allow_reused), {}});
    in_shop = pushed.pushed;
    // tell_problems returns true when the problems stop the push; the order was then not made.
    if (tell_problems(file, pushed.problems, {parser.isSet(allow_reused), true}, made_by_plan(job), "not pushed"))
      return kExitFailure;
    const QString order = text_of(job.name);
    // returned means the shop takes back an order that was pulled from it before.
    if (pushed.returned)
      print_message(QString("%1: order %2 is back in the shop %3 with the job file's %4 rows")
                        .arg(file, order, text_of(db->shown()))
                        .arg(job.rows.size()));
    else
      print_message(QString("%1: order %2 of %3 rows is in the shop %4")
                        .arg(file, order)
                        .arg(job.rows.size())
                        .arg(text_of(db->shown())));
    print_message(
        QString("Run it from the shop from now on (ktx37ctl job run %1 --shop URL), not from %2.").arg(order, file));
    return kExitOk;
  });
  // Not in the shop (refused, or the shop failed): the file is as it was before.
  if (!in_shop) {
    // before is set here, as the mark could only be saved when the file was read; a failed restore
    // leaves the mark and is told.
    if (const std::string error = replace_file(local_path(file), *before); !error.empty())
      print_error(file + ": the job stays marked as pushed, though the shop does not hold its order (" +
                  text_of(error) + ").");
  }
  return status;
}

int run_job_pull_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes an order of the shop into a job file, with every row as the shop holds it, and marks the order "
      "pulled: the shop's benches leave it until the file is pushed back (ktx37ctl job push FILE.ktxjob), so that "
      "the order runs in one place only. Refused while a row is under way on a bench.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption force("force", "Replace an existing job file.");
  const QCommandLineOption help = help_option();
  parser.addOptions({shop, force, help});
  parser.addPositionalArgument("NAME", "The order's name in the shop.");
  parser.addPositionalArgument("FILE", "The job file to write (*.ktxjob).");
  QStringList values;
  if (const auto status =
          parse_subcommand(parser, args, "job pull NAME FILE.ktxjob [--shop URL] [--force]", help, 2, values))
    return *status;
  const QString& order = values[0];
  const QString& file = values[1];
  const auto address = named_shop_or_tell(parser, shop);
  if (!address) return kExitUsage;
  // Without --force an existing file is refused before the shop is opened.
  if (!parser.isSet(force) && refuse_existing(file)) return kExitFailure;
  std::unique_ptr<JobLock> lock;
  // An existing file is locked so that no run changes it while the order is written over it.
  if (!lock_job_file(file, lock)) return kExitFailure;
  const auto db = open_shop_or_tell(*address);
  if (!db) return kExitFailure;
  return on_shop([&] {
    const Pulled pulled = pull_order(db->db(), order.toStdString(), local_path(file));
    // A pull of an order already pulled only warns; the file is still written.
    if (!pulled.pulled_before.empty())
      print_message(QString("warning: order %1 was pulled already on %2: run only one job file of it")
                        .arg(order, text_of(pulled.pulled_before)));
    print_message(QString("%1: %2 rows of order %3; the shop's benches leave the order until this file is pushed "
                          "back (ktx37ctl job push %1)")
                      .arg(file)
                      .arg(pulled.rows)
                      .arg(order));
    return kExitOk;
  });
}

int run_job_release_command(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Hands a row that is under way on a bench back, once its pager has been found: the row is to do again and "
      "the next press of any bench programs it. Use it when that bench cannot settle the row itself (it is gone, "
      "or its pager went elsewhere). The register keeps the row's capcode for this row.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption help = help_option();
  parser.addOptions({shop, help});
  parser.addPositionalArgument("NAME", "The order's name in the shop.");
  parser.addPositionalArgument("ROW", "The row, counted from 1.");
  QStringList values;
  if (const auto status = parse_subcommand(parser, args, "job release NAME ROW [--shop URL]", help, 2, values))
    return *status;
  bool ok = false;
  // toInt fails for text that is not a number; with row < 1, e.g. 'x' or '0' gives a usage error
  // before the shop is opened.
  const int row = values[1].toInt(&ok);
  if (!ok || row < 1) {
    print_error("ROW is a row of the order, counted from 1");
    return kExitUsage;
  }
  const auto address = named_shop_or_tell(parser, shop);
  if (!address) return kExitUsage;
  const auto db = open_shop_or_tell(*address);
  if (!db) return kExitFailure;
  return on_shop([&] {
    // The shop tells which bench held the row and since when; the row's capcode stays in the
    // register, as the message that follows says.
    const Released released = release_row(db->db(), values[0].toStdString(), row);
    const QString capcode = text_of(capcode_text(released.capcode));
    print_message(QString("Row %1 of order %2 is to do again; bench %3 held it since %4.")
                      .arg(row)
                      .arg(values[0], text_of(released.bench), text_of(released.since)));
    print_message(QString("The register keeps capcode %1 for this row: the pager that was found may hold it. Program "
                          "that pager with this row, or give it another capcode, before it leaves the shop.")
                      .arg(capcode));
    return kExitOk;
  });
}

}  // namespace ktx37
