// Orders in the shop: a job file's order pushed in and pulled back unchanged, refused with every
// clash of its capcodes, a capcode refused twice by the database itself, and a push that the
// server's loss interrupts leaving nothing behind.
#include <gtest/gtest.h>

#include <thread>

#include "job/job_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_orders.h"
#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {
namespace {

// Gives each stored copy one repeated value, so two rows' copies differ and a swapped or lost copy
// shows in the byte-for-byte comparison.
Table filled(std::uint8_t value) {
  Table table{};
  table.fill(value);
  return table;
}

// An order with a row in every state that a job file holds, and texts that need escaping.
Job varied_job() {
  // shop_job gives five rows with capcodes 1000, 1008, 1016, 1024 and 1032, as the register
  // assertions show; after the edits below, rows 1 and 4 are done, row 2 has failed, and rows 3
  // and 5 are to do.
  Job job = shop_job("ward3", 5);
  mark_done(job, 0);
  job.rows[0].attempts = 1;
  job.rows[0].copy = filled(0x11);
  job.rows[0].recorded = job.rows[0].labelled = true;
  job.rows[1].reason = "Write Error !";
  job.rows[1].attempts = 2;
  job.rows[1].time = "2026-12-13T10:44:00+01:00";
  job.rows[1].port = "/dev/ttyUSB1";
  job.rows[1].copy = filled(0x22);
  // Row 2 failed after its write started, so it carries the image the write would have put on the
  // pager; that is why capcode 1008 lands in the register though the row is not done.
  job.rows[1].image = row_image(job, 1);
  // Non-ASCII text in a name, and tabs, newlines, quotes, separators and a backslash in an extra
  // column, check that the job file's escaping survives the trip through the database.
  job.rows[2].name = "Müller, Zoë ☎";
  job.rows[2].extra = {"a\tb\nc\\d \"q\" ;,"};
  job.rows[2].capcodes[1] = 2000000;
  job.rows[2].capcodes[3] = 2000008;
  mark_done(job, 3);
  job.rows[3].attempts = 1;
  job.extra_columns = {"ward, \"north\""};
  return job;
}

// Returns the ShopError's message, or an empty string when the operation went through; any other
// exception still reaches the test, so a database failure is never read as a refusal.
std::string refusal(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const ShopError& e) { return e.what(); }
  return "";
}

class ShopOrders : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The folder is named after the fixture's database, so tests on different databases never
    // share job files; it exists before any pull writes into it.
    folder_ = std::filesystem::temp_directory_path() / ("ktx37_shop_" + database_);
    std::filesystem::create_directories(folder_);
  }
  // Removes every job file a pull wrote, so a file left by one test cannot satisfy another test's
  // exists check.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path file(const char* name) const { return folder_ / name; }
  std::filesystem::path folder_;
};

TEST_F(ShopOrders, APushedOrderIsPulledBackByteForByte) {
  const Job job = varied_job();
  // The options hold the bench name, two flags left off here and an empty step hook; later tests
  // set the first flag to name benches with their port, and the second to confirm capcode clashes.
  const Pushed pushed = push_order(db(), job, {"bench-1", false, false, {}});
  ASSERT_TRUE(pushed.pushed);
  EXPECT_TRUE(pushed.problems.empty());

  const auto order = load_order(db(), "ward3");
  ASSERT_TRUE(order);
  EXPECT_EQ(order->state, kOrderOpen);
  // Only the done rows 1 and 4 name the pushing bench; the failed row 2 and the rows to do carry
  // none.
  EXPECT_EQ(order->benches, (std::vector<std::string>{"bench-1", "", "", "bench-1", ""}));
  // The rows whose write started hold their capcodes in the register.
  EXPECT_EQ(scalar(db(), "SELECT string_agg(capcode::text, ' ' ORDER BY capcode) FROM ktx37.register"),
            "1000 1008 1024");
  EXPECT_EQ(register_text(*register_entry(db(), 1008)), "order ward3 row 2 on 2026-12-13");
  // Copies of rows 1 and 2, writes of the done rows 1 and 4.
  EXPECT_EQ(scalar(db(), "SELECT string_agg(kind || ' ' || row_no, ', ' ORDER BY row_no, id) FROM ktx37.history"),
            "copy 1, written 1, copy 2, written 4");

  // The pull writes the order out as a job file and marks it pulled; pulled_before is empty
  // because the order had never been pulled.
  const Pulled pulled = pull_order(db(), "ward3", file("ward3.ktxjob"));
  EXPECT_EQ(pulled.rows, 5u);
  EXPECT_EQ(pulled.pulled_before, "");
  // Comparing with job_bytes of the pushed job proves nothing was lost or reordered between job
  // file, tables and file again.
  EXPECT_EQ(slurp_text(file("ward3.ktxjob")), job_bytes(job));
  EXPECT_EQ(load_order(db(), "ward3")->state, kOrderPulled);
}

// The list that a bench chooses from: every order, its rows counted once each.
TEST_F(ShopOrders, TheListCountsEveryOrdersRowsByState) {
  ASSERT_TRUE(push_order(db(), varied_job(), {"bench-1", false, false, {}}).pushed);
  ASSERT_TRUE(push_order(db(), shop_job("ward1", 2, 3000), {"bench-1", false, false, {}}).pushed);
  // Claiming row 1 of ward1 puts one row under way, so the list must tell under way apart from to
  // do.
  ShopBench bench(db(), "ward1", "bench-b");
  ASSERT_EQ(bench.claim({"2026-12-13T11:00:00+01:00", "/dev/ttyUSB0", {}}).outcome, Claim::Outcome::Claimed);

  const std::vector<OrderSummary> orders = list_orders(db());
  ASSERT_EQ(orders.size(), 2u);
  const auto counts = [](const OrderSummary& o) { return std::vector{o.done, o.failed, o.under_way, o.to_do}; };
  // The list comes back sorted by name, ward1 before ward3, though ward3 was pushed first.
  EXPECT_EQ(orders[0].name, "ward1");
  EXPECT_EQ(orders[0].state, kOrderOpen);
  EXPECT_EQ(counts(orders[0]), (std::vector{0, 0, 1, 1}));
  EXPECT_EQ(orders[1].name, "ward3");
  // From varied_job: rows 1 and 4 done, row 2 failed, rows 3 and 5 to do, and nothing under way.
  EXPECT_EQ(counts(orders[1]), (std::vector{2, 1, 0, 2}));

  // One order counted alone (a run's totals) as the list counts it, and as its rows loaded count.
  for (const OrderSummary& listed : orders) {
    SCOPED_TRACE(listed.name);
    const std::optional<OrderSummary> alone = order_summary(db(), listed.name);
    ASSERT_TRUE(alone);
    EXPECT_EQ(counts(*alone), counts(listed));
    // job_totals has no under-way count, so the summary's under_way and to_do are added to match
    // its to_do; for ward1 that is 1 + 1 = 2.
    const JobTotals loaded = job_totals(load_order(db(), listed.name)->job);
    EXPECT_EQ((std::vector{alone->done, alone->failed, alone->under_way + alone->to_do}),
              (std::vector{loaded.done, loaded.failed, loaded.to_do}));
  }
  // An unknown name gives an empty optional, not a refusal.
  EXPECT_FALSE(order_summary(db(), "ward9"));
}

TEST_F(ShopOrders, ARowThatAJobFileLeftUnderWayIsHeldByTheBenchAndBoardThatRanIt) {
  Job job = shop_job("ward3", 3);
  mark_done(job, 0);  // on /dev/ttyUSB0
  job.rows[1].state = RowState::UnderWay;
  job.rows[1].attempts = 1;
  job.rows[1].port = "/dev/ttyUSB1";
  job.rows[1].time = "2026-12-13T10:50:00+01:00";
  job.rows[1].image = row_image(job, 1);
  // With the first flag on, each bench name is the pushing PC plus the row's port: the done row
  // gets /dev/ttyUSB0 from mark_done, and the under-way row gets its own port.
  ASSERT_TRUE(push_order(db(), job, {"shop-pc", true, false, {}}).pushed);
  EXPECT_EQ(load_order(db(), "ward3")->benches,
            (std::vector<std::string>{"shop-pc:/dev/ttyUSB0", "shop-pc:/dev/ttyUSB1", ""}));
  // The run of the shop on that PC with that board settles it; the other board goes on.
  ShopBench same(db(), "ward3", "shop-pc:/dev/ttyUSB1");
  // An empty claim from the bench named exactly as the under-way row is told it owns that row,
  // rather than being given a new one.
  EXPECT_EQ(same.claim({}).outcome, Claim::Outcome::OwnUnderWay);
  ShopBench other(db(), "ward3", "shop-pc:/dev/ttyUSB0");
  // A bench on the same PC but another port does not take row 2; it skips to row 3, the next row
  // to do.
  EXPECT_EQ(other.claim({"2026-12-13T11:00:00+01:00", "/dev/ttyUSB0", {}}).row->number, 3);
}

TEST_F(ShopOrders, APulledOrderIsProgrammedFromItsFileUntilItIsPushedBack) {
  ASSERT_TRUE(push_order(db(), shop_job("ward3", 3), {"bench-1", false, false, {}}).pushed);
  pull_order(db(), "ward3", file("ward3.ktxjob"));
  ShopBench bench(db(), "ward3", "bench-1");
  const Claim refused = bench.claim({"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", {}});
  // While the order is pulled, the shop refuses claims, since the job file is now the copy being
  // programmed.
  EXPECT_EQ(refused.outcome, Claim::Outcome::Pulled);
  EXPECT_NE(refused.refusal.find("Order ward3 was pulled into a job file on "), std::string::npos) << refused.refusal;

  // A bench without the shop programs row 1 and leaves row 2 under way.
  Job offline = *read_job_file(file("ward3.ktxjob")).job;
  mark_done(offline, 0);
  offline.rows[0].attempts = 1;
  offline.rows[1].state = RowState::UnderWay;
  offline.rows[1].attempts = 1;
  offline.rows[1].time = "2026-12-13T10:50:00+01:00";
  offline.rows[1].image = row_image(offline, 1);
  const Pushed back = push_order(db(), offline, {"bench-9", false, false, {}});
  EXPECT_TRUE(back.pushed);
  // returned tells that the push brought back a pulled order rather than adding a new one; the
  // order reopens with the file's rows as they stand.
  EXPECT_TRUE(back.returned);

  const auto order = load_order(db(), "ward3");
  EXPECT_EQ(order->state, kOrderOpen);
  EXPECT_EQ(job_bytes(order->job), job_bytes(offline));
  // The pushing bench is named on both the done row and the under-way row, so bench-9 later owns
  // the row left under way.
  EXPECT_EQ(order->benches, (std::vector<std::string>{"bench-9", "bench-9", ""}));
  EXPECT_EQ(scalar(db(), "SELECT string_agg(capcode || ' ' || bench, ', ' ORDER BY capcode) FROM ktx37.register"),
            "1000 bench-9, 1008 bench-9");
  // The bench that ran the file settles its row under way; another takes the next row to do.
  ShopBench offline_bench(db(), "ward3", "bench-9");
  // An empty claim from bench-9 resumes its own row 2, while bench-1 passes over that row to row
  // 3.
  EXPECT_EQ(offline_bench.claim({}).row->number, 2);
  EXPECT_EQ(bench.claim({"2026-12-13T11:00:00+01:00", "/dev/ttyUSB0", {}}).row->number, 3);
}

TEST_F(ShopOrders, APullWaitsForAClaimUnderWayAndSeesItsRow) {
  ASSERT_TRUE(push_order(db(), shop_job("ward3", 2), {"bench-1", false, false, {}}).pushed);
  // The bench gets its own connection, so its claim can hold a lock while the pull runs on the
  // test's connection from another thread.
  pg::Connection bench_db = connect();
  ShopBench bench(bench_db, "ward3", "bench-1");
  std::string pull_refusal;
  std::thread pull;
  // The pull starts while the bench's claim holds its row, and waits for it.
  bench.at([&](std::string_view) {
    pull = std::thread([&] { pull_refusal = refusal([&] { pull_order(db(), "ward3", file("ward3.ktxjob")); }); });
    pg::Connection watcher = connect();
    for (int i = 0; i < 1000 && scalar(watcher,
                                       "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT "
                                       "granted") == "0";
         ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  // Returning from the hook lets the claim finish; only then does the pull get its lock, and it
  // sees row 1 under way.
  EXPECT_EQ(bench.claim({"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", {}}).outcome, Claim::Outcome::Claimed);
  pull.join();
  // rfind at position 0 checks that the refusal starts with this text; the time that follows in
  // the message varies.
  EXPECT_EQ(pull_refusal.rfind("Order ward3 has rows under way (row 1 on bench bench-1 ", 0), 0u) << pull_refusal;
  // The refusal comes before any file is written.
  EXPECT_FALSE(std::filesystem::exists(file("ward3.ktxjob")));
}

TEST_F(ShopOrders, RefusalsSayWhy) {
  ASSERT_TRUE(push_order(db(), shop_job("ward3", 3), {"bench-1", false, false, {}}).pushed);
  ShopBench bench(db(), "ward3", "bench-1");
  ASSERT_EQ(bench.claim({"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", {}}).outcome, Claim::Outcome::Claimed);
  // Each case pairs a label for the failure trace, an operation and its expected message; row 1
  // stays under way on bench-1 throughout.
  const struct {
    const char* what;
    std::function<void()> operation;
    std::string refusal;
  } cases[] = {
      {"an order's name twice",
       [&] {
         push_order(db(), shop_job("ward3", 1, 4000), {"bench-2", false, false, {}});
       },
       "The shop holds an order named ward3 already: give this one another name with --name."},
      {"an order that is not there", [&] { pull_order(db(), "ward4", file("ward4.ktxjob")); },
       "The shop holds no order named ward4."},
      {"a pull while a row is under way", [&] { pull_order(db(), "ward3", file("ward3.ktxjob")); },
       "Order ward3 has rows under way (row 1 on bench bench-1 since 2026-12-13T10:42:00+01:00): each is settled by "
       "its bench's next run, or handed back with 'ktx37ctl job release'; pull the order after that."},
      {"a row that is not there", [&] { release_row(db(), "ward3", 9); }, "Order ward3 has no row 9."},
      {"a row that is not under way", [&] { release_row(db(), "ward3", 2); },
       "Row 2 of order ward3 is to do: only a row under way on a bench is released."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(refusal(c.operation), c.refusal);
  }
  // None of the refused operations wrote the file or changed the order's state.
  EXPECT_FALSE(std::filesystem::exists(file("ward3.ktxjob")));
  EXPECT_EQ(load_order(db(), "ward3")->state, kOrderOpen);

  // A job file under the name of a pulled order must be that order.
  bench.fail(1, "Write Error !", true, "2026-12-13T10:43:00+01:00");
  pull_order(db(), "ward3", file("ward3.ktxjob"));
  // A new job named ward3 whose capcodes start at 4000 is not the pulled order, so the push is
  // refused, naming the first row that differs.
  EXPECT_EQ(refusal([&] {
              push_order(db(), shop_job("ward3", 3, 4000), {"bench-2", false, false, {}});
            }),
            "The job file's order is not the order ward3 that was pulled from the shop (row 1 differs): push it under "
            "another name with --name.");
}

TEST_F(ShopOrders, AnOrderIsRefusedWithEveryCapcodeThatTheShopGaveOrHolds) {
  Job first = shop_job("ward1", 3);  // 1000 done, 1008 to do, 1016 under way
  mark_done(first, 0);
  first.rows[0].attempts = 1;
  first.rows[2].state = RowState::UnderWay;
  first.rows[2].attempts = 1;
  first.rows[2].image = row_image(first, 2);
  ASSERT_TRUE(push_order(db(), first, {"bench-1", false, false, {}}).pushed);

  const Job second = shop_job("ward2", 4, 992);  // lines 2 to 5: 992, 1000, 1008, 1016
  const Pushed refused = push_order(db(), second, {"bench-2", false, false, {}});
  EXPECT_FALSE(refused.pushed);
  std::vector<std::string> told;
  // Every clash is reported at once, each by kind: written and in the register, still to do, or
  // under way.
  for (const OrderProblem& p : refused.problems) told.push_back(problem_line_text(p));
  EXPECT_EQ(told, (std::vector<std::string>{
                      "Line 3: capcode 1 0001000 was given to a pager as row 1 of order ward1 on 2026-12-13 (shop "
                      "register)",
                      "Line 4: capcode 1 0001008 is also row 2 of order ward1 in the shop, not programmed yet",
                      "Line 5: capcode 1 0001016 is being given to a pager as row 3 of order ward1 (under way on "
                      "bench bench-1)",
                  }));
  // An order with clashes and no confirmation is not stored at all.
  EXPECT_FALSE(load_order(db(), "ward2"));

  // Confirmed, the order comes in; only its clashing rows carry the confirmation.
  const Pushed confirmed = push_order(db(), second, {"bench-2", false, true, {}});
  EXPECT_TRUE(confirmed.pushed);
  EXPECT_EQ(confirmed.problems.size(), 3u);
  EXPECT_EQ(scalar(db(),
                   "SELECT string_agg(capcode1::text, ' ' ORDER BY row_no) FROM ktx37.rows r JOIN ktx37.orders o "
                   "ON o.id = r.order_id WHERE o.name = 'ward2' AND reuse_confirmed"),
            "1000 1008 1016");
}

TEST_F(ShopOrders, TheDatabaseItselfRefusesACapcodeTwice) {
  Job first = shop_job("ward1", 2);
  mark_done(first, 0);
  first.rows[0].attempts = 1;
  ASSERT_TRUE(push_order(db(), first, {"bench-1", false, false, {}}).pushed);
  ASSERT_TRUE(push_order(db(), shop_job("ward2", 1, 4000), {"bench-1", false, false, {}}).pushed);
  // Statements that a faulty program (or a person with the database's tools) might run.
  const struct {
    const char* statement;
    const char* sqlstate;
  } cases[] = {
      {"INSERT INTO ktx37.rows (order_id, row_no, line, name, capcode1, extra) "
       "SELECT id, 9, 9, '', 1000, '[]' FROM ktx37.orders WHERE name = 'ward2'",
       "23505"},
      {"UPDATE ktx37.rows SET capcode1 = 1008 WHERE capcode1 = 4000", "23505"},
      {"INSERT INTO ktx37.rows (order_id, row_no, line, name, capcode1, extra) "
       "SELECT id, 3, 3, '', 1008, '[]' FROM ktx37.orders WHERE name = 'ward1'",
       "23505"},
      {"INSERT INTO ktx37.register (capcode, order_id, bench, local_time, at) "
       "SELECT 1000, id, 'bench-2', '', now() FROM ktx37.orders WHERE name = 'ward1'",
       "23505"},
      {"INSERT INTO ktx37.register (capcode, order_id, bench, local_time, at) "
       "SELECT 1008, id, 'bench-2', '', now() FROM ktx37.orders WHERE name = 'ward2'",
       "23503"},
      {"UPDATE ktx37.register SET order_id = (SELECT id FROM ktx37.orders WHERE name = 'ward2')", "23503"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    try {
      // Each statement runs on its own; a statement that is taken fails the test.
      db().exec(c.statement);
      ADD_FAILURE() << "taken";
    } catch (const pg::Error& e) { EXPECT_EQ(e.sqlstate(), c.sqlstate) << e.what(); }
  }
}

TEST_F(ShopOrders, AServerLostDuringAPushLeavesNothingAndTheNextPushGoesOn) {
  // The hook stops the server the moment the push reaches its rows step.
  const PushOptions stopping{"bench-1", false, false, [](std::string_view step) {
                               if (step == push_step::kRows) shop_server().stop_immediately();
                             }};
  try {
    push_order(db(), varied_job(), stopping);
    ADD_FAILURE() << "pushed without a server";
  } catch (const pg::Error& e) {
    // lost() tells a dropped connection apart from a refusal by the database.
    EXPECT_TRUE(e.lost());
    EXPECT_EQ(shop_failure_text(e).rfind("The shop database cannot be reached: ", 0), 0u) << shop_failure_text(e);
  }
  shop_server().start();
  // The test's connection stays broken after the restart and must be reconnected before use.
  ASSERT_TRUE(db().lost());
  db().reconnect();
  EXPECT_FALSE(load_order(db(), "ward3"));
  // Both counts are added into one number, which is 0 only when neither rows nor register entries
  // remain, so the interrupted push was undone as a whole.
  EXPECT_EQ(scalar(db(), "SELECT (SELECT count(*) FROM ktx37.rows) + (SELECT count(*) FROM ktx37.register)"), "0");

  // The same order then pushes and round-trips unchanged, so the lost push left no name or capcode
  // behind to clash with.
  EXPECT_TRUE(push_order(db(), varied_job(), {"bench-1", false, false, {}}).pushed);
  EXPECT_EQ(job_bytes(load_order(db(), "ward3")->job), job_bytes(varied_job()));
}

}  // namespace
}  // namespace ktx37::test
