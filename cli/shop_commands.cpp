// ktx37ctl shop: the shop's database itself: its tables made or brought up to date, a pager's
// history, and a pager given back what it held before an order's write.
#include "cli/shop_commands.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <memory>

#include "cli/console.h"
#include "cli/console_run.h"
#include "cli/console_trace.h"
#include "cli/run_questions.h"
#include "cli/shop_access.h"
#include "cli/subcommand.h"
#include "cli/terminal.h"
#include "job/job.h"
#include "job/order_checks.h"
#include "job/shop/shop_address.h"
#include "job/shop/shop_history.h"
#include "job/shop/shop_restore.h"
#include "job/shop/shop_schema.h"
#include "link/board_link.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"

namespace ktx37 {

namespace {

const char* const kShopUsage =
    "Usage: ktx37ctl shop COMMAND [options] [arguments]\n"
    "\n"
    "Commands:\n"
    "  init [URL]           make the shop's tables in its database, or bring them up to date\n"
    "  history CAPCODE      list every image read from and written to the pagers that held a capcode\n"
    "  restore CAPCODE      give the pager on the board back what it held before a capcode was written\n"
    "\n"
    "The shop is named by --shop URL or KTX37_SHOP: a libpq connection string or URI.\n"
    "'ktx37ctl shop COMMAND --help' describes the options of a command.\n";

int run_shop_init(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Makes the shop's tables in its database (the schema ktx37), or brings tables of an earlier version up to "
      "this program's, in one transaction; run again, it changes nothing. Run it as the database's owner. The role "
      "ktx37_bench, when it exists, is granted what benches need and nothing more.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption help = help_option();
  parser.addOptions({shop, help});
  parser.addPositionalArgument("URL", "The shop's database (instead of --shop).", "[URL]");
  QStringList values;
  // The extra true lets the URL argument be left out; the count is checked just below.
  if (const auto status = parse_subcommand(parser, args, "shop init [URL | --shop URL]", help, 0, values, true))
    return *status;
  // A URL given as the argument takes precedence over --shop and KTX37_SHOP; more than one is a
  // usage error.
  if (values.size() > 1) {
    print_error("usage: ktx37ctl shop init [URL | --shop URL]");
    return kExitUsage;
  }
  const std::optional<std::string> address =
      values.isEmpty() ? named_shop(parser, shop) : std::optional(values[0].toStdString());
  if (!address) {
    print_error(QString("no shop named: give its URL, --shop URL or %1").arg(kShopVariable));
    return kExitUsage;
  }
  // The connection and the schema work run inside on_shop, so a refused connection or a failing
  // migration prints its error and gives kExitFailure.
  return on_shop([&] {
    pg::Connection db(*address, "ktx37ctl");
    const ShopInit init = init_shop(db);
    // The address is printed only in its redacted_shop form.
    const QString shown = QString::fromStdString(redacted_shop(*address));
    // from == to means nothing changed, and from 0 means the tables were made. Otherwise they were
    // upgraded, as from 2 to 3.
    if (init.from == init.to)
      print_out(QString("%1: the shop's tables are of version %2 already; nothing changed.\n").arg(shown).arg(init.to));
    else if (init.from == 0)
      print_out(QString("%1: the shop's tables of version %2 are made.\n").arg(shown).arg(init.to));
    else
      print_out(
          QString("%1: the shop's tables are brought from version %2 to %3.\n").arg(shown).arg(init.from).arg(init.to));
    // A missing bench role is only a warning, and the exit status stays OK.
    if (init.bench_role)
      print_out(QString("The role %1 may run what benches need.\n").arg(kBenchRole));
    else
      print_message(QString("warning: there is no role %1 yet: make it as README says, then run shop init again.")
                        .arg(kBenchRole));
    return kExitOk;
  });
}

// One entry per slot joined by spaces, with "-" for a disabled slot, so the column count is the
// same for every image.
QString capcodes_of(const Table& image) {
  QStringList codes;
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    codes << (capcode_enabled(image, slot) ? QString::fromStdString(capcode_text(read_capcode(image, slot))) : "-");
  return codes.join(' ');
}

QString hex_of(const Table& image) {
  // kTableSize bytes as upper-case hex, two characters per byte.
  return QByteArray(reinterpret_cast<const char*>(image.data()), kTableSize).toHex().toUpper();
}

// CAPCODE as a pager's capcode 1, or nullopt (told).
std::optional<std::uint32_t> capcode_argument(const QString& text) {
  // Text that is not a capcode and a number outside kPagerCapcodeMin..kCapcodeMax are both
  // refused, and the callers exit with kExitUsage.
  const auto number = capcode_number(text.toStdString());
  if (!number || *number < kPagerCapcodeMin || *number > kCapcodeMax) {
    print_error(QString("%1 is not a capcode from %2 to %3").arg(text).arg(kPagerCapcodeMin).arg(kCapcodeMax));
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(*number);
}

int run_shop_history(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lists every image that the shop's benches read from a pager (the copy kept before a write) or wrote to one, "
      "for the pagers that held CAPCODE as capcode 1: time, kind, the image's capcodes, bench, port, order and row, "
      "oldest first.");
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption json("json", "Print the lines as JSON, with each image.");
  const QCommandLineOption help = help_option();
  parser.addOptions({shop, json, help});
  parser.addPositionalArgument("CAPCODE", "A pager's capcode 1.");
  QStringList values;
  if (const auto status = parse_subcommand(parser, args, "shop history CAPCODE [--shop URL] [--json]", help, 1, values))
    return *status;
  // The argument is checked before any shop is named or opened, so a bad capcode is a usage error
  // without a connection.
  const std::optional<std::uint32_t> capcode_given = capcode_argument(values[0]);
  if (!capcode_given) return kExitUsage;
  const std::uint32_t capcode = *capcode_given;
  const std::optional<std::string> address = named_shop_or_tell(parser, shop);
  if (!address) return kExitUsage;
  const auto db = open_shop_or_tell(*address);
  if (!db) return kExitFailure;
  return on_shop([&] {
    const std::vector<HistoryLine> history = capcode_history(db->db(), capcode);
    if (parser.isSet(json)) {
      QJsonArray lines;
      for (const HistoryLine& line : history) {
        QJsonArray capcodes;
        // Same slots as capcodes_of, but a disabled slot is JSON null rather than "-".
        for (int slot = 0; slot < kCapcodeSlots; ++slot)
          capcodes.append(capcode_enabled(line.image, slot) ? QJsonValue(qint64(read_capcode(line.image, slot)))
                                                            : QJsonValue());
        lines.append(QJsonObject{{"kind", QString::fromStdString(line.kind)},
                                 {"time", QString::fromStdString(line.time)},
                                 {"bench", QString::fromStdString(line.bench)},
                                 {"port", QString::fromStdString(line.port)},
                                 {"order", QString::fromStdString(line.order)},
                                 {"row", line.row},
                                 {"outcome", QString::fromStdString(line.outcome)},
                                 {"capcodes", capcodes},
                                 {"image", hex_of(line.image)}});
      }
      // One object holding the capcode asked for and its lines, kept in the order that
      // capcode_history returned them.
      print_out(QString::fromUtf8(
          QJsonDocument(QJsonObject{{"capcode", qint64(capcode)}, {"lines", lines}}).toJson(QJsonDocument::Indented)));
      return kExitOk;
    }
    print_out(QString("Capcode %1 in the shop: %2 images\n")
                  .arg(QString::fromStdString(capcode_text(capcode)))
                  .arg(history.size()));
    for (const HistoryLine& line : history) {
      // A field width of -7 left-aligns the kind in seven columns, so the columns after it line
      // up.
      QString text = QString("%1  %2  %3  bench %4 %5")
                         .arg(QString::fromStdString(line.time))
                         .arg(QString::fromStdString(line.kind), -7)
                         .arg(capcodes_of(line.image))
                         .arg(QString::fromStdString(line.bench))
                         .arg(QString::fromStdString(line.port));
      // Order and row are shown only for lines that belong to an order.
      if (!line.order.empty())
        text += QString("  order %1 row %2").arg(QString::fromStdString(line.order)).arg(line.row);
      text += "  " + QString::fromStdString(line.outcome);
      print_out(text + '\n');
    }
    return kExitOk;
  });
}

constexpr const char* kRestoreSynopsis =
    "shop restore CAPCODE --at TIME [--shop URL] [--port PATH] [--yes] [--no-record] [--trace FILE] [--bench NAME]";

// The instant that --at names, in seconds since 1970 UTC: an ISO 8601 time as shop history
// shows it (without an offset, of this PC's clock), or a day alone, which means its end
// (23:59:59 here). Nullopt for any other text.
std::optional<std::int64_t> restore_until(const QString& text) {
  // Only exactly ten characters that parse as an ISO date count as a day: "2026-12-13" becomes
  // 23:59:59 local time on that day.
  const QDate day = QDate::fromString(text, Qt::ISODate);
  if (day.isValid() && text.size() == 10) return QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
  const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
  // A full time must contain 'T', so a date alone never reaches here. "2026-12-13T10:42:07+01:00"
  // gives that instant, and without an offset the time is taken as local.
  if (!time.isValid() || !text.contains('T')) return std::nullopt;
  return time.toSecsSinceEpoch();
}

int run_shop_restore(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Gives the pager on the board back the image that a pager held before the shop's benches wrote CAPCODE onto "
      "it: the copy kept before the write of CAPCODE made at TIME, or last before it. The pager is read first; one "
      "that does not hold CAPCODE as capcode 1 is asked about (restored, it takes another pager's capcodes), as is "
      "a copy whose frequency is not in the pager's band. What the pager held goes into the shop's history as a copy; "
      "then the image is written, read back whole and compared, and the history and the programming record get the "
      "restore's line. The pager takes the copy's capcodes; the shop's register and the order's row stay as they "
      "are: CAPCODE stays given to its row.");
  const QCommandLineOption help = help_option();
  const QCommandLineOption at("at",
                              "The write to undo: the one at TIME or last before it. TIME is ISO 8601 as shop "
                              "history shows it (2026-12-13T10:42:07+01:00; without an offset, of this PC's clock), "
                              "or a day (2026-12-13), which means its end.",
                              "TIME");
  const QCommandLineOption port = port_option();
  const QCommandLineOption yes("yes",
                               "Answer Yes to the question about a pager set for another band. A pager that does "
                               "not hold CAPCODE is restored only when yes is typed on a terminal.");
  const ProductionOptions production;
  const QCommandLineOption trace = trace_option();
  const QCommandLineOption shop = shop_option();
  const QCommandLineOption bench = bench_option();
  parser.addOptions({help, at, port, yes, production.no_record, trace, shop, bench});
  parser.addPositionalArgument("CAPCODE", "The capcode 1 that the write gave the pager.");
  QStringList values;
  if (const auto status = parse_subcommand(parser, args, kRestoreSynopsis, help, 1, values)) return *status;
  const std::optional<std::uint32_t> capcode = capcode_argument(values[0]);
  if (!capcode) return kExitUsage;
  // --at has no default: the command refuses to guess which write to undo.
  if (!parser.isSet(at)) {
    print_error(QString("usage: ktx37ctl %1").arg(kRestoreSynopsis));
    return kExitUsage;
  }
  const std::optional<std::int64_t> until = restore_until(parser.value(at));
  if (!until) {
    print_error(QString("--at %1: not a time such as 2026-12-13T10:42:07+01:00, nor a day such as 2026-12-13")
                    .arg(parser.value(at)));
    return kExitUsage;
  }
  const std::optional<std::string> address = named_shop_or_tell(parser, shop);
  if (!address) return kExitUsage;
  const auto db = open_shop_or_tell(*address);
  if (!db) return kExitFailure;
  RestoreLookup lookup;
  // The lookup runs inside on_shop, so a shop failure ends the command with kExitFailure before
  // the board is touched.
  if (on_shop([&] {
        lookup = restore_point(db->db(), *capcode, *until, parser.value(at).toStdString());
        return kExitOk;
      }) != kExitOk)
    return kExitFailure;
  // No matching write, or a refusal from restore_point, ends the command with its reason.
  if (!lookup.point) {
    print_error(QString::fromStdString(lookup.refusal));
    return kExitFailure;
  }
  const RestorePoint& point = *lookup.point;
  print_out(QString("Capcode %1 was written at %2 (order %3 row %4); the copy kept before it holds %5\n")
                .arg(QString::fromStdString(capcode_text(*capcode)))
                .arg(QString::fromStdString(point.written))
                .arg(QString::fromStdString(point.order))
                .arg(point.row)
                .arg(capcodes_of(point.copy)));

  const std::vector<std::string> devices =
      parser.isSet(port) ? std::vector<std::string>{parser.value(port).toStdString()} : board_port_devices();
  LinkKit kit = make_qt_link_kit(devices);
  ConsoleView view;
  ConsoleTrace traced(parser, trace, "shop restore", kit, view);
  // Questions are read from stdin. Without a terminal they are answered No, except the band
  // question when --yes is given.
  RunQuestions questions(traced.command(), std::cin, platform::is_terminal(stdin), parser.isSet(yes));
  std::unique_ptr<ProgrammingRecord> record;
  // With --no-record, record stays null and the context carries nullptr.
  if (!parser.isSet(production.no_record)) record = std::make_unique<ProgrammingRecord>(record_file(), view);
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, questions);
  // selected is taken as a 1-based index into devices: with devices {a, b}, 2 gives b, and 0 or 3
  // gives "".
  const auto device = [&] {
    const int selected = kit.port->selected();
    return selected >= 1 && selected <= static_cast<int>(devices.size())
               ? devices[static_cast<std::size_t>(selected - 1)]
               : std::string();
  };
  const PressContext context{link, questions, device, local_time_now, "ktx37ctl", record.get()};
  // The board's device in the bench name is --port's value, which is empty when the port was
  // searched for.
  const std::string bench_of_run = bench_name(parser, bench, parser.value(port));
  return on_shop([&] {
    const RestoreResult result = restore_pager(db->db(), point, *capcode, bench_of_run, context);
    // The trace gets the outcome before the result is printed.
    traced.command().outcome("shop restore", result.pass);
    if (result.pass) {
      print_out(QString("PASS  restored: the pager holds %1\n").arg(capcodes_of(point.copy)));
      return kExitOk;
    }
    print_out("FAIL  " + QString::fromStdString(result.reason) + '\n');
    // write_began false means the pager was not written to at all, so it still holds what it held
    // before.
    if (result.write_began) print_out("      This pager may hold part of the copy now: restore it again.\n");
    return kExitFailure;
  });
}

}  // namespace

int run_shop_command(const QStringList& args) {
  const QStringList rest = args.mid(1);
  if (rest.isEmpty()) {
    print_error("shop: no command given");
    std::fputs(kShopUsage, stderr);
    return kExitUsage;
  }
  const QString& command = rest.first();
  if (command == "-h" || command == "--help" || command == "help") {
    print_out(kShopUsage);
    return kExitOk;
  }
  if (command == "init") return run_shop_init(rest);
  if (command == "history") return run_shop_history(rest);
  if (command == "restore") return run_shop_restore(rest);
  print_error("unknown shop command '" + command + "' (see 'ktx37ctl shop --help')");
  return kExitUsage;
}

}  // namespace ktx37
