// The shop's statements on an order of 100,000 rows: a bench's claim (its own row under way looked
// up, the next row to do locked, its capcode into the register, the row under way, the copy into
// the history, in one transaction) and its finish (done, with the history line), and the register's
// lookup of a capcode (the put-back check's): target, each within 10 ms. By one bench pressing
// without a pause, and by 4 benches at once, each pressing every PACE ms (a real bench presses
// every 2.4 s or more: the line's floor). The three together are the database's share of a pager
// (target: at most 2 % of the line floor). With the push of the order and its load whole, as job
// status reads it, and its totals, as a run reads them after each press. A PostgreSQL server of its
// own keeps its flushes to disk as a shop's does; or the shop named.
//   build/bench/shop_bench [ROWS] [PRESSES] [PACE] [--shop URL]
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/shop_order.h"
#include "job/shop/pg.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_schema.h"
#include "table/start_table.h"
#include "tests/job/shop/local_postgres.h"

namespace {

using namespace ktx37;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

struct Times {
  std::vector<double> claim, finish, lookup;
  void add(const Times& other) {
    claim.insert(claim.end(), other.claim.begin(), other.claim.end());
    finish.insert(finish.end(), other.finish.begin(), other.finish.end());
    lookup.insert(lookup.end(), other.lookup.begin(), other.lookup.end());
  }
};

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> ms) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

void report(const char* what, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double share) { return ms[std::min(ms.size() - 1, std::size_t(share * double(ms.size())))]; };
  std::printf("  %-18s median %6.2f ms   95 %% %6.2f ms   max %6.2f ms   (%zu)  %s\n", what, at(0.5), at(0.95),
              ms.back(), ms.size(), at(0.5) <= 10.0 ? "within 10 ms" : "OVER 10 ms");
}

// The three statements of a pager against the line's floor of a press.
void report_share(const Times& times) {
  constexpr double kLineFloorMs = 2390;
  const double pager = median(times.claim) + median(times.finish) + median(times.lookup);
  std::printf("  a pager's share    %6.2f ms of %.0f ms: %.2f %%  %s\n", pager, kLineFloorMs,
              100 * pager / kLineFloorMs, pager <= 0.02 * kLineFloorMs ? "within 2 %" : "OVER 2 %");
}

// One bench pressing `presses` pagers, every `pace` (none: at once): claim, finish, and the
// register's lookup of a capcode.
Times press(const std::string& address, const std::string& bench_name, int presses, Ms pace = Ms(0)) {
  pg::Connection db(address, "shop_bench");
  ShopBench bench(db, kBenchOrder, bench_name);
  bench.hold();
  Times times;
  const PressStart start{"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", start_tbl()};
  for (int i = 0; i < presses; ++i) {
    auto t = Clock::now();
    const Claim claim = bench.claim(start);
    times.claim.push_back(Ms(Clock::now() - t).count());
    if (claim.outcome != Claim::Outcome::Claimed) break;
    t = Clock::now();
    if (!bench.finish(claim.row->number, start.time)) std::fprintf(stderr, "row %d not finished\n", claim.row->number);
    times.finish.push_back(Ms(Clock::now() - t).count());
    t = Clock::now();
    register_entry(db, *claim.row->row.capcodes[0]);
    times.lookup.push_back(Ms(Clock::now() - t).count());
    std::this_thread::sleep_for(pace);
  }
  return times;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  int rows = 100000;
  int presses = 1000;
  int pace_ms = 100;
  std::string address;
  std::vector<std::string> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--shop" && i + 1 < argc)
      address = argv[++i];
    else
      numbers.push_back(arg);
  }
  if (numbers.size() > 0) rows = std::atoi(numbers[0].c_str());
  if (numbers.size() > 1) presses = std::atoi(numbers[1].c_str());
  if (numbers.size() > 2) pace_ms = std::atoi(numbers[2].c_str());

  std::unique_ptr<test::LocalPostgres> server;
  try {
    if (address.empty()) {
      server = std::make_unique<test::LocalPostgres>(true);
      address = server->address(server->create_database());
    }
    pg::Connection db(address, "shop_bench");
    init_shop(db);
    std::printf("Shop statements, order of %d rows (%s)\n", rows,
                server ? "a server of its own, flushed to disk" : "the shop named");

    auto t = Clock::now();
    if (!push_order(db, bench_order(rows), {"office", false, true, {}}).pushed) {
      std::fprintf(stderr, "the order was not pushed (its capcodes clash)\n");
      return 1;
    }
    std::printf("  push of the order            %6.2f s\n", seconds_since(t));

    std::printf(" 1 bench, %d pagers:\n", presses);
    const Times one = press(address, "bench-1", presses);
    report("claim", one.claim);
    report("finish", one.finish);
    report("register lookup", one.lookup);
    report_share(one);

    constexpr int kBenches = 4;
    std::printf(" %d benches at once, %d pagers each, one every %d ms:\n", kBenches, presses, pace_ms);
    Times all;
    std::mutex mutex;
    std::vector<std::thread> benches;
    for (int b = 0; b < kBenches; ++b)
      benches.emplace_back([&, b] {
        const Times times = press(address, "bench-" + std::to_string(b + 2), presses, Ms(pace_ms));
        const std::lock_guard lock(mutex);
        all.add(times);
      });
    for (std::thread& bench : benches) bench.join();
    report("claim", all.claim);
    report("finish", all.finish);
    report("register lookup", all.lookup);
    report_share(all);

    t = Clock::now();
    const auto order = load_order(db, kBenchOrder);
    std::printf("  load of the order whole      %6.2f s   (%zu rows, as job status reads it)\n", seconds_since(t),
                order ? order->job.rows.size() : 0);
    std::vector<double> reads;
    std::optional<OrderSummary> totals;
    for (int i = 0; i < 100; ++i) {
      t = Clock::now();
      totals = order_summary(db, kBenchOrder);
      reads.push_back(Ms(Clock::now() - t).count());
    }
    std::printf(
        "  totals of the order          %6.2f ms  (median of %zu; %d done, as job run --shop reads them after each "
        "press)\n",
        median(reads), reads.size(), totals ? totals->done : 0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shop_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
