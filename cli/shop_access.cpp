/*
 * Decides which shop a command works on and which bench a run is, and turns the shop's exceptions
 * into printed errors with kExitFailure. --shop overrides KTX37_SHOP. For a job argument, a name
 * ending in the job extension is a file unless --shop is given, even when the variable is set.
 * open_shop_or_tell builds the Shop inside on_shop, so a connection that fails is told and leaves
 * nullptr.
 */
#include "cli/shop_access.h"

#include "cli/console.h"
#include "job/job.h"
#include "job/shop/shop_bench.h"

namespace ktx37 {

QCommandLineOption shop_option() {
  return QCommandLineOption(
      "shop",
      QString("The shop's database: a libpq connection string or URI (postgresql://bench@shop-server/ktx37); default "
              "%1.")
          .arg(kShopVariable),
      "URL");
}

QCommandLineOption bench_option() {
  return QCommandLineOption("bench",
                            "This bench's name in the shop (default: the PC's host name, with the board's device: "
                            "shop-pc:/dev/ttyUSB0).",
                            "NAME");
}

std::optional<std::string> named_shop(const QCommandLineParser& parser, const QCommandLineOption& shop) {
  if (parser.isSet(shop)) return parser.value(shop).toStdString();
  const QString variable = qEnvironmentVariable(kShopVariable);
  // An empty variable counts as unset.
  if (!variable.isEmpty()) return variable.toStdString();
  return std::nullopt;
}

std::optional<std::string> named_shop_or_tell(const QCommandLineParser& parser, const QCommandLineOption& shop) {
  auto address = named_shop(parser, shop);
  if (!address) print_error(QString("no shop named: give --shop URL or set %1").arg(kShopVariable));
  return address;
}

std::optional<std::string> shop_of_job(const QCommandLineParser& parser, const QCommandLineOption& shop,
                                       const QString& job) {
  if (parser.isSet(shop)) return parser.value(shop).toStdString();
  // The extension is checked without regard to case: with KTX37_SHOP set and no --shop,
  // "ORDER.KTXJOB" is read as a file.
  if (job.endsWith(kJobExtension, Qt::CaseInsensitive)) return std::nullopt;
  return named_shop(parser, shop);
}

std::string bench_name(const QCommandLineParser& parser, const QCommandLineOption& bench, const QString& port) {
  if (parser.isSet(bench)) return parser.value(bench).toStdString();
  return ktx37::bench_name(host_name(), port.toStdString());
}

std::unique_ptr<Shop> open_shop_or_tell(const std::string& address) {
  std::unique_ptr<Shop> shop;
  on_shop([&] {
    shop = std::make_unique<Shop>(address, "ktx37ctl");
    return kExitOk;
  });
  return shop;
}

int on_shop(const std::function<int()>& work) {
  try {
    return work();
  } catch (const ShopError& e) { print_error(QString::fromStdString(e.what())); } catch (const pg::Error& e) {
    print_error(QString::fromStdString(shop_failure_text(e)));
  }
  return kExitFailure;
}

}  // namespace ktx37
