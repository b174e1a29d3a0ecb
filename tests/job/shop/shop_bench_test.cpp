// Benches on one order of the shop: each claims the next row to do, its own row under way
// first; many at once never claim one row twice nor give a capcode twice; a failed write hands
// the row back; a row under way is handed back by hand only when its bench is not running; the
// register and the history tell where a capcode went.
#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <mutex>
#include <thread>

#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_history.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {
namespace {

constexpr const char* kTime = "2026-12-13T10:42:00+01:00";

// A pager's image whose capcode 1 is `capcode`.
Table pager_with(std::uint32_t capcode) {
  Table table = small_job(1).template_table;
  put_capcode(table, 0, capcode);
  return table;
}

PressStart start_on(const char* port, std::uint32_t pager_capcode = 555) {
  return {kTime, port, pager_with(pager_capcode)};
}

class ShopBenches : public ShopTest {
 protected:
  void push(const Job& job) { ASSERT_TRUE(push_order(db(), job, {"office", false, false, {}}).pushed); }
};

TEST_F(ShopBenches, ABenchSettlesItsOwnRowFirstAndSkipsAnothersRow) {
  push(shop_job("ward3", 3));
  ShopBench a(db(), "ward3", "bench-a");
  ShopBench b(db(), "ward3", "bench-b");
  ShopBench c(db(), "ward3", "bench-c");
  const auto claim = [](ShopBench& bench) {
    const Claim claimed = bench.claim(start_on("/dev/ttyUSB0"));
    return std::pair(claimed.outcome, claimed.row ? claimed.row->number : 0);
  };
  using O = Claim::Outcome;
  EXPECT_EQ(claim(a), std::pair(O::Claimed, 1));
  EXPECT_EQ(claim(b), std::pair(O::Claimed, 2));
  EXPECT_EQ(claim(a), std::pair(O::OwnUnderWay, 1));
  EXPECT_TRUE(a.finish(1, kTime));
  EXPECT_EQ(claim(a), std::pair(O::Claimed, 3));
  const Claim none = c.claim(start_on("/dev/ttyUSB2"));
  EXPECT_EQ(none.outcome, O::HeldElsewhere);
  EXPECT_EQ(none.elsewhere, 2);
  EXPECT_EQ(claim(b), std::pair(O::OwnUnderWay, 2));
  EXPECT_TRUE(b.finish(2, kTime));
  EXPECT_TRUE(a.finish(3, kTime));
  EXPECT_EQ(claim(a), std::pair(O::NothingLeft, 0));
  EXPECT_EQ(claim(c), std::pair(O::NothingLeft, 0));

  const auto order = load_order(db(), "ward3");
  EXPECT_EQ(order->benches, (std::vector<std::string>{"bench-a", "bench-b", "bench-a"}));
  EXPECT_EQ(job_totals(order->job).done, 3);
  // A finished row is no longer the bench's to change.
  EXPECT_FALSE(a.finish(1, kTime));
  EXPECT_FALSE(a.fail(1, "Write Error !", true, kTime));
}

TEST_F(ShopBenches, FourBenchesClaimingAtOnceClaimEachRowOnceAndGiveNoCapcodeTwice) {
  constexpr int kRows = 40;
  constexpr int kBenches = 4;
  push(shop_job("ward3", kRows));
  std::mutex mutex;
  std::map<int, std::string> claimed_by;  // row -> bench
  std::vector<std::string> twice;
  std::latch ready(kBenches);
  std::vector<std::thread> benches;
  for (int b = 0; b < kBenches; ++b) {
    benches.emplace_back([&, b] {
      const std::string name = "bench-" + std::to_string(b + 1);
      pg::Connection db = connect();
      ShopBench bench(db, "ward3", name);
      ready.arrive_and_wait();
      for (;;) {
        const Claim claim = bench.claim(start_on("/dev/ttyUSB0"));
        if (claim.outcome == Claim::Outcome::NothingLeft) break;
        if (claim.outcome == Claim::Outcome::HeldElsewhere) {
          std::this_thread::yield();
          continue;
        }
        if (claim.outcome != Claim::Outcome::Claimed || !bench.finish(claim.row->number, kTime)) {
          const std::lock_guard lock(mutex);
          twice.push_back(name + " could not finish its claim");
          break;
        }
        const std::lock_guard lock(mutex);
        if (!claimed_by.emplace(claim.row->number, name).second)
          twice.push_back("row " + std::to_string(claim.row->number));
      }
    });
  }
  for (std::thread& t : benches) t.join();
  EXPECT_TRUE(twice.empty()) << twice.front();
  EXPECT_EQ(claimed_by.size(), std::size_t(kRows));
  // The register holds each row's capcode once, given by the bench that claimed the row.
  const pg::Result entries = db().exec(
      "SELECT r.row_no, g.bench, r.bench, r.attempts FROM ktx37.register g "
      "JOIN ktx37.rows r ON r.order_id = g.order_id AND r.capcode1 = g.capcode ORDER BY r.row_no");
  ASSERT_EQ(entries.rows(), kRows);
  for (int r = 0; r < kRows; ++r) {
    EXPECT_EQ(entries.number(r, 0), r + 1);
    EXPECT_EQ(entries.text(r, 1), claimed_by[r + 1]);
    EXPECT_EQ(entries.text(r, 2), claimed_by[r + 1]);
    EXPECT_EQ(entries.number(r, 3), 1);
  }
  EXPECT_EQ(scalar(db(), "SELECT count(DISTINCT capcode) FROM ktx37.register"), std::to_string(kRows));
}

TEST_F(ShopBenches, AFailedWriteHandsTheRowBackWithItsFirstCopy) {
  push(shop_job("ward3", 2));
  ShopBench a(db(), "ward3", "bench-a");
  ShopBench b(db(), "ward3", "bench-b");
  ASSERT_EQ(a.claim(start_on("/dev/ttyUSB0", 555)).row->number, 1);
  // Before the write began: the row stays under way with the reason.
  EXPECT_TRUE(a.fail(1, "The Board is not responding!", false, kTime));
  EXPECT_EQ(a.claim({}).outcome, Claim::Outcome::OwnUnderWay);
  EXPECT_TRUE(a.fail(1, "Verify Error!", true, "2026-12-13T10:43:00+01:00"));
  const auto after = load_order(db(), "ward3");
  EXPECT_EQ(after->job.rows[0].state, RowState::ToDo);
  EXPECT_EQ(after->job.rows[0].reason, "Verify Error!");
  EXPECT_EQ(after->benches[0], "");
  EXPECT_EQ(job_totals(after->job).failed, 1);

  // Any bench takes it next; the copy of the first pager stays with the row.
  const Claim again = b.claim(start_on("/dev/ttyUSB1", 666));
  ASSERT_EQ(again.outcome, Claim::Outcome::Claimed);
  EXPECT_EQ(again.row->number, 1);
  EXPECT_EQ(again.row->row.attempts, 2);
  EXPECT_EQ(read_capcode(*again.row->row.copy, 0), 555u);
  EXPECT_EQ(again.row->row.port, "/dev/ttyUSB1");
  EXPECT_EQ(register_entry(db(), 1000)->bench, "bench-b");
}

TEST_F(ShopBenches, ARowUnderWayIsHandedBackOnlyWhileItsBenchIsNotRunning) {
  push(shop_job("ward3", 2));
  std::optional<pg::Connection> running = connect();
  ShopBench a(*running, "ward3", "bench-a");
  ASSERT_TRUE(a.hold());
  EXPECT_FALSE(ShopBench(db(), "ward3", "bench-a").hold());  // a second run of one bench
  ASSERT_EQ(a.claim(start_on("/dev/ttyUSB0")).row->number, 1);
  try {
    release_row(db(), "ward3", 1);
    ADD_FAILURE() << "released while its bench runs";
  } catch (const ShopError& e) {
    EXPECT_STREQ(e.what(),
                 "Row 1 of order ward3 is under way on bench bench-a, which is running: its next press settles it. "
                 "Release it only after that run has ended.");
  }
  // The run ends, and its session at the server with it (a moment later).
  const std::string session = scalar(*running, "SELECT pg_backend_pid()");
  running.reset();
  for (int i = 0;
       i < 1000 && scalar(db(), "SELECT count(*) FROM pg_stat_activity WHERE pid = $1", {pg::text(session)}) != "0";
       ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  const Released released = release_row(db(), "ward3", 1);
  EXPECT_EQ(released.bench, "bench-a");
  EXPECT_EQ(released.capcode, 1000u);
  EXPECT_EQ(released.since, kTime);
  const auto order = load_order(db(), "ward3");
  EXPECT_EQ(order->job.rows[0].state, RowState::ToDo);
  EXPECT_EQ(order->job.rows[0].reason, "released from bench bench-a: its pager may hold capcode 0001000");
  // The register keeps the capcode for this row.
  EXPECT_EQ(register_text(*register_entry(db(), 1000)), "order ward3 row 1 on 2026-12-13");

  // The bench that held it, back again, no longer finishes it; the next claim programs it anew.
  ShopBench back(db(), "ward3", "bench-a");
  EXPECT_FALSE(back.finish(1, kTime));
  ShopBench b(db(), "ward3", "bench-b");
  const Claim claim = b.claim(start_on("/dev/ttyUSB1"));
  EXPECT_EQ(claim.row->number, 1);
  EXPECT_EQ(claim.row->row.attempts, 2);
}

TEST_F(ShopBenches, AConfirmedReuseTakesACapcodeOnlyFromARowThatIsNoLongerUnderWay) {
  push(shop_job("old", 2));  // 1000, 1008
  ShopBench old_bench(db(), "old", "bench-a");
  ASSERT_EQ(old_bench.claim(start_on("/dev/ttyUSB0")).row->number, 1);
  ASSERT_TRUE(push_order(db(), shop_job("new", 2), {"office", false, true, {}}).pushed);
  ShopBench new_bench(db(), "new", "bench-b");

  const Claim refused = new_bench.claim(start_on("/dev/ttyUSB1"));
  EXPECT_EQ(refused.outcome, Claim::Outcome::Refused);
  EXPECT_EQ(refused.refusal,
            "Row 1 of order new is not programmed: its capcode 1 0001000 is given to order old row 1 on 2026-12-13 "
            "(shop register).");
  EXPECT_EQ(load_order(db(), "new")->job.rows[0].state, RowState::ToDo);

  ASSERT_TRUE(old_bench.finish(1, kTime));
  ASSERT_EQ(new_bench.claim(start_on("/dev/ttyUSB1")).outcome, Claim::Outcome::Claimed);
  EXPECT_EQ(register_text(*register_entry(db(), 1000)), "order new row 1 on 2026-12-13");
  // The old order's row 2 (1008, never given) now meets the new order's claim of it in the
  // register: it is not given twice.
  ASSERT_TRUE(new_bench.finish(1, kTime));
  ASSERT_EQ(new_bench.claim(start_on("/dev/ttyUSB1")).row->number, 2);
  const Claim old_second = old_bench.claim(start_on("/dev/ttyUSB0"));
  EXPECT_EQ(old_second.outcome, Claim::Outcome::Refused);
  EXPECT_EQ(register_entry(db(), 1008)->order, "new");
}

TEST_F(ShopBenches, APagersHistoryFollowsItsCapcodes) {
  push(shop_job("ward3", 2));
  ShopBench bench(db(), "ward3", "bench-a");
  ASSERT_EQ(bench.claim(start_on("/dev/ttyUSB0", 555)).row->number, 1);
  ASSERT_TRUE(bench.finish(1, "2026-12-13T10:42:05+01:00"));
  ASSERT_EQ(bench.claim({"2026-12-13T10:43:00+01:00", "/dev/ttyUSB0", pager_with(1000)}).row->number, 2);
  ASSERT_TRUE(bench.fail(2, "Verify Error!", true, "2026-12-13T10:43:05+01:00"));

  const auto lines = [&](std::uint32_t capcode) {
    std::vector<std::string> text;
    for (const HistoryLine& l : capcode_history(db(), capcode))
      text.push_back(l.time + " " + l.kind + " " + capcode_text(read_capcode(l.image, 0)) + " " + l.bench + " " +
                     l.port + " " + l.order + " " + std::to_string(l.row) + " " + l.outcome);
    return text;
  };
  // Capcode 1000: the pager that held 555 got it; later the same pager was read as row 2's copy
  // and written with row 2's image, which failed.
  EXPECT_EQ(lines(1000), (std::vector<std::string>{
                             "2026-12-13T10:42:00+01:00 copy 0000555 bench-a /dev/ttyUSB0 ward3 1 OK",
                             "2026-12-13T10:42:05+01:00 written 0001000 bench-a /dev/ttyUSB0 ward3 1 OK",
                             "2026-12-13T10:43:00+01:00 copy 0001000 bench-a /dev/ttyUSB0 ward3 2 OK",
                             "2026-12-13T10:43:05+01:00 written 0001008 bench-a /dev/ttyUSB0 ward3 2 Verify Error!",
                         }));
  EXPECT_EQ(lines(555).size(), 2u);
  EXPECT_TRUE(lines(4000).empty());
  EXPECT_FALSE(register_entry(db(), 4000));
}

TEST_F(ShopBenches, AServerLostBetweenClaimsLosesNoClaimAndTheNextGoesOn) {
  push(shop_job("ward3", 2));
  ShopBench bench(db(), "ward3", "bench-a");
  ASSERT_EQ(bench.claim(start_on("/dev/ttyUSB0")).row->number, 1);
  ASSERT_TRUE(bench.finish(1, kTime));
  shop_server().stop_immediately();
  try {
    bench.claim(start_on("/dev/ttyUSB0"));
    ADD_FAILURE() << "claimed without a server";
  } catch (const pg::Error& e) { EXPECT_TRUE(e.lost()) << e.what(); }
  shop_server().start();
  db().reconnect();
  EXPECT_EQ(load_order(db(), "ward3")->job.rows[0].state, RowState::Done);
  const Claim next = bench.claim(start_on("/dev/ttyUSB0"));
  ASSERT_EQ(next.outcome, Claim::Outcome::Claimed);
  EXPECT_EQ(next.row->number, 2);
}

}  // namespace
}  // namespace ktx37::test
