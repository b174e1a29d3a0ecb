// The totals that the shop keeps of each order's rows: after every kind of change, by any
// statement, and with benches at work at once, they are what a count of the rows gives; a
// statement that changes no total leaves the totals unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

#include "job/job_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {
namespace {

// One fixed time is used for every start, failure and finish, because the totals do not depend on
// it.
constexpr const char* kTime = "2026-12-13T10:42:00+01:00";

// The held table is small_job's template table with the capcode at index 0 set, 555 unless a test
// passes another value.
PressStart start_on(const char* port, std::uint32_t pager_capcode = 555) {
  Table held = small_job(1).template_table;
  put_capcode(held, 0, pager_capcode);
  return {kTime, port, held};
}

// Each order's rows counted afresh: done; failed (not done, with a reason); under way and to do
// (without one). One line an order: "name done failed under-way to-do".
constexpr const char* kRecount =
    "SELECT string_agg(line, E'\\n' ORDER BY line) FROM ("
    " SELECT concat_ws(' ', o.name, count(r.row_no) FILTER (WHERE r.state = 'done'),"
    "  count(r.row_no) FILTER (WHERE r.state <> 'done' AND r.reason <> ''),"
    "  count(r.row_no) FILTER (WHERE r.state = 'under way' AND r.reason = ''),"
    "  count(r.row_no) FILTER (WHERE r.state = 'to do' AND r.reason = '')) AS line"
    " FROM ktx37.orders o LEFT JOIN ktx37.rows r ON r.order_id = o.id GROUP BY o.id) s";

// The totals that the shop keeps, in the same lines.
std::string kept(pg::Connection& db) {
  // Lines are joined without a trailing newline, as string_agg joins them. The string matches the
  // recount only if list_orders returns the orders in the same order as the recount's sorted
  // lines.
  std::string lines;
  for (const OrderSummary& o : list_orders(db)) {
    lines += (lines.empty() ? "" : "\n") + o.name + " " + std::to_string(o.done) + " " + std::to_string(o.failed) +
             " " + std::to_string(o.under_way) + " " + std::to_string(o.to_do);
  }
  return lines;
}

class ShopTotals : public ShopTest {
 protected:
  void push(const Job& job) { ASSERT_TRUE(push_order(db(), job, {"office", false, false, {}}).pushed); }
  std::int64_t id_of(const std::string& order) {
    return std::stoll(scalar(db(), "SELECT id FROM ktx37.orders WHERE name = $1", {pg::text(order)}));
  }
};

// Each change runs on the state the previous one left, so the order of changes matters. After each
// change, the recount must give the expected lines and the kept totals must equal the recount. For
// example, the first push of ward3 has 1 row done, 1 with a reason and 2 to do, which gives "ward3
// 1 1 0 2".
TEST_F(ShopTotals, EveryChangeOfRowsKeepsTheTotalsOfACount) {
  std::optional<ShopBench> ward1_a, ward1_b, ward3_c;
  const auto folder = std::filesystem::temp_directory_path() / ("ktx37_totals_" + database_);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "ward3.ktxjob";

  struct Change {
    const char* name;
    std::function<void()> run;
    const char* totals;  // what the count gives after it
  };
  const Change changes[] = {
      {"an order pushed with rows done, failed and to do",
       [&] {
         Job job = shop_job("ward3", 4, 3000);
         mark_done(job, 0);
         job.rows[1].reason = "Write Error !";
         job.rows[1].attempts = 1;
         job.rows[1].copy = job.template_table;
         job.rows[1].image = row_image(job, 1);
         push(job);
       },
       "ward3 1 1 0 2"},
      {"an order of three to do", [&] { push(shop_job("ward1", 3)); }, "ward1 0 0 0 3\nward3 1 1 0 2"},
      {"an order without rows", [&] { push(shop_job("ward0", 0, 5000)); },
       "ward0 0 0 0 0\nward1 0 0 0 3\nward3 1 1 0 2"},
      {"a claim",
       [&] {
         ward1_a.emplace(db(), "ward1", "bench-a");
         ASSERT_EQ(ward1_a->claim(start_on("/dev/ttyUSB0")).outcome, Claim::Outcome::Claimed);
       },
       "ward0 0 0 0 0\nward1 0 0 1 2\nward3 1 1 0 2"},
      {"a claim of a row that failed before (its reason stays until it is done)",
       [&] {
         ward3_c.emplace(db(), "ward3", "bench-c");
         // Row 2 is the row pushed with a reason. It stays counted as failed while under way, so
         // no total changes.
         ASSERT_EQ(ward3_c->claim(start_on("/dev/ttyUSB2")).row->number, 2);
       },
       "ward0 0 0 0 0\nward1 0 0 1 2\nward3 1 1 0 2"},
      {"a failure before the write",
       [&] { ASSERT_TRUE(ward1_a->fail(1, "The Board is not responding!", false, kTime)); },
       "ward0 0 0 0 0\nward1 0 1 0 2\nward3 1 1 0 2"},
      {"the same row started again", [&] { ASSERT_TRUE(ward1_a->start_again(1, start_on("/dev/ttyUSB0"))); },
       "ward0 0 0 0 0\nward1 0 1 0 2\nward3 1 1 0 2"},
      {"a failure after the write began", [&] { ASSERT_TRUE(ward1_a->fail(1, "Verify Error!", true, kTime)); },
       "ward0 0 0 0 0\nward1 0 1 0 2\nward3 1 1 0 2"},
      {"a row done",
       [&] {
         // bench-b is given the failed row 1 again. Finishing it clears the failure: ward1 becomes
         // 1 done and 0 failed.
         ward1_b.emplace(db(), "ward1", "bench-b");
         ASSERT_EQ(ward1_b->claim(start_on("/dev/ttyUSB1")).row->number, 1);
         ASSERT_TRUE(ward1_b->finish(1, kTime));
         ward1_b->mark_recorded(1);
         ward1_b->mark_labelled(1);
       },
       "ward0 0 0 0 0\nward1 1 0 0 2\nward3 1 1 0 2"},
      {"a claim handed back",
       [&] {
         // Handing back row 2 gives it a reason, so to do drops from 2 to 1 and failed rises from
         // 0 to 1.
         ASSERT_EQ(ward1_b->claim(start_on("/dev/ttyUSB1")).row->number, 2);
         ASSERT_TRUE(ward1_b->hand_back(2, "The pager is of another band."));
       },
       "ward0 0 0 0 0\nward1 1 1 0 1\nward3 1 1 0 2"},
      {"a done row sent back by another order's press",
       [&] { ASSERT_TRUE(ward1_b->send_back("ward3", 1, "programmed again as order ward1 row 3")); },
       "ward0 0 0 0 0\nward1 1 1 0 1\nward3 0 2 0 2"},
      {"a row under way released", [&] { EXPECT_EQ(release_row(db(), "ward3", 2).bench, "bench-c"); },
       "ward0 0 0 0 0\nward1 1 1 0 1\nward3 0 2 0 2"},
      {"an order pulled and pushed back with rows done",
       [&] {
         // Indexes 0 and 2 are the sent-back row 1 and the to-do row 3. Marking both done takes
         // ward3 from 0 2 0 2 to 2 1 0 1.
         pull_order(db(), "ward3", file);
         Job pulled = *read_job_file(file).job;
         for (const std::size_t i : {0u, 2u}) {
           pulled.rows[i].state = RowState::Done;
           pulled.rows[i].reason.clear();
           pulled.rows[i].time = kTime;
           pulled.rows[i].attempts += 1;
           pulled.rows[i].image = row_image(pulled, i);
         }
         ASSERT_TRUE(push_order(db(), pulled, {"office", false, false, {}}).returned);
       },
       "ward0 0 0 0 0\nward1 1 1 0 1\nward3 2 1 0 1"},
      {"one statement over the rows of two orders",
       [&] { db().exec("UPDATE ktx37.rows SET reason = '' WHERE reason <> ''"); },
       "ward0 0 0 0 0\nward1 1 0 0 2\nward3 2 0 0 2"},
      {"rows added to an order by hand",
       [&] {
         // Rows inserted directly, without ShopBench: an under-way row without a reason and a
         // to-do row with one. Since failed goes by reason, ward0 becomes 0 1 1 0.
         db().exec(
             "INSERT INTO ktx37.rows (order_id, row_no, line, name, capcode1, extra, state, reason, bench) "
             "VALUES ($1, 1, 1, 'a', 5000, '[\"\"]', 'under way', '', 'bench-d'), "
             "($1, 2, 2, 'b', 5008, '[\"\"]', 'to do', 'Write Error !', NULL)",
             {pg::number(id_of("ward0"))});
       },
       "ward0 0 1 1 0\nward1 1 0 0 2\nward3 2 0 0 2"},
      {"an order deleted by hand",
       [&] {
         const pg::Param ward1 = pg::number(id_of("ward1"));
         db().exec("DELETE FROM ktx37.history WHERE order_id = $1", {ward1});
         db().exec("DELETE FROM ktx37.register WHERE order_id = $1", {ward1});
         // Deleting only the rows after row 1 leaves ward1's done row in place, and the check
         // below shows its total already follows the partial delete.
         db().exec("DELETE FROM ktx37.rows WHERE order_id = $1 AND row_no > 1", {ward1});
         ASSERT_EQ(scalar(db(), "SELECT done FROM ktx37.order_totals WHERE order_id = $1", {ward1}), "1");
         db().exec("DELETE FROM ktx37.rows WHERE order_id = $1", {ward1});
         db().exec("DELETE FROM ktx37.orders WHERE id = $1", {ward1});
       },
       "ward0 0 1 1 0\nward3 2 0 0 2"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.run();
    const std::string counted = scalar(db(), kRecount);
    EXPECT_EQ(counted, change.totals);
    EXPECT_EQ(kept(db()), counted);
    if (HasFatalFailure()) break;
  }
  // Only ward0 and ward3 remain, so exactly two totals rows must exist: deleting ward1 also
  // removed its totals row.
  EXPECT_EQ(scalar(db(), "SELECT count(*) FROM ktx37.order_totals"), "2");
  std::filesystem::remove_all(folder);
}

// Four threads, each on its own connection, claim rows until NothingLeft. Any other outcome than
// Claimed yields and tries again. Only a row's first claim can fail (multiples of 3) or be handed
// back (other multiples of 5). For example, row 15 fails, row 10 is handed back and row 7 is done,
// and each is done on its next claim. All 60 rows end done.
TEST_F(ShopTotals, BenchesAtWorkAtOnceKeepTheTotalsExact) {
  constexpr int kRows = 60;
  constexpr int kBenches = 4;
  push(shop_job("ward3", kRows));
  std::mutex mutex;
  std::vector<std::string> errors;
  std::vector<std::thread> benches;
  for (int b = 0; b < kBenches; ++b) {
    benches.emplace_back([&, b] {
      try {
        pg::Connection db = connect();
        ShopBench bench(db, "ward3", "bench-" + std::to_string(b + 1));
        // A row's first write fails on every third row and is handed back on every fifth;
        // every other write is done.
        for (;;) {
          const Claim claim = bench.claim(start_on("/dev/ttyUSB0"));
          if (claim.outcome == Claim::Outcome::NothingLeft) break;
          if (claim.outcome != Claim::Outcome::Claimed) {
            std::this_thread::yield();
            continue;
          }
          const int row = claim.row->number;
          // attempts is 1 on a row's first claim, so a retried row is always finished.
          const bool first = claim.row->row.attempts == 1;
          if (first && row % 3 == 0)
            bench.fail(row, "Write Error !", true, kTime);
          else if (first && row % 5 == 0)
            bench.hand_back(row, "The pager is of another band.");
          else
            bench.finish(row, kTime);
        }
      } catch (const std::exception& e) {
        // Several threads can fail at once, so the messages are pushed under the mutex and
        // reported from the main thread.
        const std::lock_guard lock(mutex);
        errors.push_back(e.what());
      }
    });
  }
  for (std::thread& t : benches) t.join();
  // gtest evaluates the streamed message only when the expectation fails, so front() is never
  // called on an empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(scalar(db(), kRecount), "ward3 60 0 0 0");
  EXPECT_EQ(kept(db()), "ward3 60 0 0 0");
}

// Row 1 is done and row 2 is under way with bench a. The other session then holds every totals
// row. Recording, labelling and starting row 2 again change no total, so they must not wait. b's
// claim moves row 3 from to do to under way, so it must wait, and with the 50 ms lock_timeout it
// fails with 55P03, lock_not_available.
TEST_F(ShopTotals, AStatementThatChangesNoTotalDoesNotWaitForTheTotals) {
  push(shop_job("ward3", 3));
  ShopBench a(db(), "ward3", "bench-a");
  ShopBench b(db(), "ward3", "bench-b");
  ASSERT_EQ(a.claim(start_on("/dev/ttyUSB0")).row->number, 1);
  ASSERT_TRUE(a.finish(1, kTime));
  ASSERT_EQ(a.claim(start_on("/dev/ttyUSB0")).row->number, 2);
  // Another session holds the order's totals.
  pg::Connection other = connect();
  // The transaction stays open until holding is destroyed at the end of the test, so the row locks
  // last through every statement below.
  pg::Transaction holding(other);
  other.exec("SELECT * FROM ktx37.order_totals FOR UPDATE");
  db().exec("SET lock_timeout = '50ms'");
  a.mark_recorded(1);
  a.mark_labelled(1);
  EXPECT_TRUE(a.start_again(2, start_on("/dev/ttyUSB0")));
  // A change of a total waits for them.
  try {
    b.claim(start_on("/dev/ttyUSB1"));
    ADD_FAILURE() << "a claim changed the totals that another session holds";
  } catch (const pg::Error& e) { EXPECT_EQ(e.sqlstate(), "55P03") << e.what(); }
}

}  // namespace
}  // namespace ktx37::test
