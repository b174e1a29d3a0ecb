// ktx37ctl shop: the shop's database itself: its tables made or brought up to date, and a
// pager's history.
#include "cli/shop_commands.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/console.h"
#include "cli/shop_access.h"
#include "cli/subcommand.h"
#include "job/job.h"
#include "job/order_checks.h"
#include "job/shop/shop_address.h"
#include "job/shop/shop_history.h"
#include "job/shop/shop_schema.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

const char* const kShopUsage =
    "Usage: ktx37ctl shop COMMAND [options] [arguments]\n"
    "\n"
    "Commands:\n"
    "  init [URL]           make the shop's tables in its database, or bring them up to date\n"
    "  history CAPCODE      list every image read from and written to the pagers that held a capcode\n"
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
  if (const auto status = parse_subcommand(parser, args, "shop init [URL | --shop URL]", help, 0, values, true))
    return *status;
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
  return on_shop([&] {
    pg::Connection db(*address, "ktx37ctl");
    const ShopInit init = init_shop(db);
    const QString shown = QString::fromStdString(redacted_shop(*address));
    if (init.from == init.to)
      print_out(QString("%1: the shop's tables are of version %2 already; nothing changed.\n").arg(shown).arg(init.to));
    else if (init.from == 0)
      print_out(QString("%1: the shop's tables of version %2 are made.\n").arg(shown).arg(init.to));
    else
      print_out(
          QString("%1: the shop's tables are brought from version %2 to %3.\n").arg(shown).arg(init.from).arg(init.to));
    if (init.bench_role)
      print_out(QString("The role %1 may run what benches need.\n").arg(kBenchRole));
    else
      print_message(QString("warning: there is no role %1 yet: make it as README says, then run shop init again.")
                        .arg(kBenchRole));
    return kExitOk;
  });
}

QString capcodes_of(const Table& image) {
  QStringList codes;
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    codes << (capcode_enabled(image, slot) ? QString::fromStdString(capcode_text(read_capcode(image, slot))) : "-");
  return codes.join(' ');
}

QString hex_of(const Table& image) {
  return QByteArray(reinterpret_cast<const char*>(image.data()), kTableSize).toHex().toUpper();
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
  const auto number = capcode_number(values[0].toStdString());
  if (!number || *number < kPagerCapcodeMin || *number > kCapcodeMax) {
    print_error(QString("%1 is not a capcode from %2 to %3").arg(values[0]).arg(kPagerCapcodeMin).arg(kCapcodeMax));
    return kExitUsage;
  }
  const auto capcode = static_cast<std::uint32_t>(*number);
  const std::optional<std::string> address = named_shop(parser, shop);
  if (!address) {
    print_error(QString("no shop named: give --shop URL or set %1").arg(kShopVariable));
    return kExitUsage;
  }
  const auto db = open_shop_or_tell(*address);
  if (!db) return kExitFailure;
  return on_shop([&] {
    const std::vector<HistoryLine> history = capcode_history(db->db(), capcode);
    if (parser.isSet(json)) {
      QJsonArray lines;
      for (const HistoryLine& line : history) {
        QJsonArray capcodes;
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
      print_out(QString::fromUtf8(
          QJsonDocument(QJsonObject{{"capcode", qint64(capcode)}, {"lines", lines}}).toJson(QJsonDocument::Indented)));
      return kExitOk;
    }
    print_out(QString("Capcode %1 in the shop: %2 images\n")
                  .arg(QString::fromStdString(capcode_text(capcode)))
                  .arg(history.size()));
    for (const HistoryLine& line : history) {
      QString text = QString("%1  %2  %3  bench %4 %5")
                         .arg(QString::fromStdString(line.time))
                         .arg(QString::fromStdString(line.kind), -7)
                         .arg(capcodes_of(line.image))
                         .arg(QString::fromStdString(line.bench))
                         .arg(QString::fromStdString(line.port));
      if (!line.order.empty())
        text += QString("  order %1 row %2").arg(QString::fromStdString(line.order)).arg(line.row);
      text += "  " + QString::fromStdString(line.outcome);
      print_out(text + '\n');
    }
    return kExitOk;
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
  print_error("unknown shop command '" + command + "' (see 'ktx37ctl shop --help')");
  return kExitUsage;
}

}  // namespace ktx37
