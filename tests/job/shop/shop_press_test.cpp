// Benches programming an order of the shop on simulated boards: one bench runs the order to
// its end; two benches at once never program a row twice; a bench stopped mid-row leaves its
// row under way, and its next run settles it; a server that is gone stops the press with
// nothing changed.
#include "job/shop/shop_press.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

#include "job/shop/shop.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "sim/sim_board.h"
#include "tests/job/shop/shop_fixture.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

constexpr LocalTime kNow{2026, 12, 14, 10, 42, 7, 3600};

// A pager fresh from its box: the order's band, a capcode of no order.
Table fresh_pager() {
  Table t = small_job().template_table;
  put_capcode(t, 0, 1234567);
  return t;
}

struct Stop {};

// One bench: its own connection to the shop, its own simulated board, its questions.
struct Bench {
  Bench(const std::string& address, const std::string& name) : db(address, "ktx37 tests"), bench(db, "ward3", name) {
    put_pager(fresh_pager());
  }
  void put_pager(const Table& eeprom) {
    board = std::make_shared<SimBoard>(eeprom);
    port.attach(1, board_line(board));
  }
  ShopPress press(std::function<void(std::string_view)> at = {}, LabelSink* labels = nullptr) {
    return ShopPress(db, bench, "ward3",
                     {link, messenger, [] { return std::string("/dev/ttyUSB0"); }, [] { return kNow; }, "ktx37ctl",
                      nullptr, labels, std::move(at)});
  }
  // Presses with a fresh pager each time until no row is left; the rows it did.
  std::vector<int> run_to_the_end() {
    std::vector<int> done;
    ShopPress p = press();
    for (;;) {
      const ShopPressResult result = p.press();
      if (result.outcome != ShopPressResult::Outcome::Pass) break;
      done.push_back(result.row);
      images.push_back(board->eeprom());
      put_pager(fresh_pager());
    }
    return done;
  }

  pg::Connection db;
  ShopBench bench;
  FakeClock clock;
  FakePort port{clock};
  FakePump pump{clock, port};
  FakeView view;
  ScriptedMessenger messenger;
  BoardLink link{port, clock, pump, view, messenger};
  std::shared_ptr<SimBoard> board;
  std::vector<Table> images;  // the pagers it programmed
};

// Labels that wait for their sheet to fill until the run ends, as a sheet printer's do.
class SheetLabels : public LabelSink {
 public:
  LabelsOut add(const LabelData& label) override {
    held.push_back(label.row);
    return {};
  }
  LabelsOut finish() override { return {std::exchange(held, {}), {}}; }
  std::vector<int> held;
};

class ShopPressTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    job_ = shop_job("ward3", 4);
    ASSERT_TRUE(push_order(db(), job_, {"bench-0", false, false, {}}).pushed);
  }
  // The order as the shop holds it now.
  Job order() {
    const std::optional<ShopOrder> loaded = load_order(db(), "ward3");
    EXPECT_TRUE(loaded);
    return loaded ? loaded->job : Job{};
  }
  int register_count(std::uint32_t capcode) {
    return std::stoi(scalar(db(), "SELECT count(*) FROM ktx37.register WHERE capcode = $1", {pg::number(capcode)}));
  }
  void expect_every_row_done_once() {
    const Job now = order();
    for (std::size_t i = 0; i < now.rows.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i + 1));
      EXPECT_EQ(now.rows[i].state, RowState::Done);
      EXPECT_EQ(register_count(*job_.rows[i].capcodes[0]), 1);
    }
  }
  Job job_;
};

TEST_F(ShopPressTest, OneBenchRunsTheOrderToItsEnd) {
  Bench bench(address(), "bench-1");
  ASSERT_TRUE(bench.bench.hold());
  EXPECT_EQ(bench.run_to_the_end(), (std::vector<int>{1, 2, 3, 4}));
  expect_every_row_done_once();
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(bench.images[i], row_image(job_, i)) << i;
  EXPECT_EQ(bench.press().press().outcome, ShopPressResult::Outcome::NothingLeft);
  EXPECT_TRUE(bench.messenger.asked.empty());

  // A pager of a done row put back on the board: the register names its row, and No leaves it.
  bench.put_pager(bench.images[1]);
  Job more = shop_job("ward4", 1, 5000);
  ASSERT_TRUE(push_order(db(), more, {"bench-0", false, false, {}}).pushed);
  Bench other(address(), "bench-1");
  ShopBench on_ward4(other.db, "ward4", "bench-1");
  ShopPress press(other.db, on_ward4, "ward4",
                  {bench.link, bench.messenger, [] { return std::string("/dev/ttyUSB0"); }, [] { return kNow; },
                   "ktx37ctl", nullptr, nullptr});
  const ShopPressResult refused = press.press();
  EXPECT_EQ(refused.outcome, ShopPressResult::Outcome::Fail);
  EXPECT_EQ(refused.reason, "This pager was programmed as order ward3 row 2 on 2026-12-14");
  EXPECT_EQ(bench.board->eeprom(), bench.images[1]);
  EXPECT_EQ(order().rows[1].state, RowState::Done);
  // The row claimed for it is to do again, for any bench: nothing was written.
  EXPECT_EQ(load_order(db(), "ward4")->job.rows[0].state, RowState::ToDo);

  // On a Yes the pager is written, and its earlier row is to do again, its label void.
  bench.messenger.answers = {true};
  const ShopPressResult again = press.press();
  EXPECT_EQ(again.outcome, ShopPressResult::Outcome::Pass) << again.reason;
  EXPECT_EQ(again.row, 1);
  EXPECT_EQ(read_capcode(bench.board->eeprom(), 0), 5000u);
  EXPECT_EQ(again.voided,
            "The label of order ward3 row 2 (0001008) is void: its pager was programmed again as order ward4 row 1 "
            "at 2026-12-14 10:42.");
  const JobRow sent_back = order().rows[1];
  EXPECT_EQ(sent_back.state, RowState::ToDo);
  EXPECT_FALSE(sent_back.image);
  EXPECT_EQ(register_count(1008), 1);
}

TEST_F(ShopPressTest, TwoBenchesAtOnceProgramEveryRowOnce) {
  Bench one(address(), "bench-1");
  Bench two(address(), "bench-2");
  std::vector<int> by_one, by_two;
  std::thread first([&] { by_one = one.run_to_the_end(); });
  std::thread second([&] { by_two = two.run_to_the_end(); });
  first.join();
  second.join();
  std::multiset<int> rows(by_one.begin(), by_one.end());
  rows.insert(by_two.begin(), by_two.end());
  EXPECT_EQ(rows, (std::multiset<int>{1, 2, 3, 4}));
  expect_every_row_done_once();
  std::set<std::uint32_t> capcodes;
  for (const Bench* b : {&one, &two})
    for (const Table& image : b->images) EXPECT_TRUE(capcodes.insert(read_capcode(image, 0)).second);
}

TEST_F(ShopPressTest, ABenchStoppedMidRowSettlesItsRowOnItsNextRun) {
  for (const std::string_view stop : {press_step::kWritten, press_step::kReadBack}) {
    SCOPED_TRACE(std::string(stop));
    const int row = stop == press_step::kWritten ? 1 : 3;
    const std::size_t index = std::size_t(row - 1);
    Table kept{};
    {
      Bench bench(address(), "bench-1");
      ShopPress press = bench.press([&](std::string_view at) {
        if (at == stop) throw Stop{};
      });
      EXPECT_THROW(press.press(), Stop);
      kept = bench.board->eeprom();
    }
    EXPECT_EQ(kept, row_image(job_, index));
    EXPECT_EQ(order().rows[index].state, RowState::UnderWay);
    // Another bench leaves the row held and takes the next.
    Bench other(address(), "bench-2");
    const ShopPressResult next = other.press().press();
    EXPECT_EQ(next.outcome, ShopPressResult::Outcome::Pass) << next.reason;
    EXPECT_EQ(next.row, row + 1);
    // The rerun of the stopped bench, its pager still on the board, settles its row first.
    Bench again(address(), "bench-1");
    again.put_pager(kept);
    const ShopPressResult settled = again.press().press();
    EXPECT_EQ(settled.outcome, ShopPressResult::Outcome::Pass) << settled.reason;
    EXPECT_EQ(settled.row, row);
    EXPECT_TRUE(again.messenger.asked.empty());
    EXPECT_EQ(order().rows[index].state, RowState::Done);
    EXPECT_EQ(register_count(*job_.rows[index].capcodes[0]), 1);
  }
  expect_every_row_done_once();
}

TEST_F(ShopPressTest, AServerThatIsGoneStopsThePressWithNothingChanged) {
  Bench bench(address(), "bench-1");
  ShopPress press = bench.press();
  const Table before = bench.board->eeprom();
  shop_server().stop_immediately();
  std::string told;
  try {
    press.press();
  } catch (const pg::Error& e) { told = shop_failure_text(e); }
  shop_server().start();
  db_.emplace(address(), "ktx37 tests");  // the test's own connection went with the server
  EXPECT_EQ(told.rfind("The shop database cannot be reached: ", 0), 0u) << told;
  EXPECT_EQ(bench.board->eeprom(), before);
  for (const JobRow& row : order().rows) EXPECT_EQ(row.state, RowState::ToDo);
  EXPECT_EQ(register_count(1000), 0);
}

// A label counts as made once it is out: a row whose label waits for its sheet is not labelled
// in the shop until the sheet goes out at the end of the run.
TEST_F(ShopPressTest, ASheetsLabelsCountOnlyOnceOut) {
  Bench bench(address(), "bench-1");
  ASSERT_TRUE(bench.bench.hold());
  SheetLabels sheet;
  ShopPress press = bench.press({}, &sheet);
  ASSERT_EQ(press.press().outcome, ShopPressResult::Outcome::Pass);
  bench.put_pager(fresh_pager());
  ASSERT_EQ(press.press().outcome, ShopPressResult::Outcome::Pass);
  EXPECT_EQ(sheet.held, (std::vector<int>{1, 2}));
  EXPECT_FALSE(order().rows[0].labelled);
  EXPECT_FALSE(order().rows[1].labelled);
  EXPECT_EQ(press.finish_labels(), "");
  EXPECT_TRUE(order().rows[0].labelled);
  EXPECT_TRUE(order().rows[1].labelled);
  EXPECT_FALSE(order().rows[2].labelled);
}

// A run's labels file is named after the order, the bench and the start, in any file system,
// and is never one that is there.
TEST(RunLabelsFile, NamesTheOrderTheBenchAndTheStartAndTakesNoFileThatIsThere) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("ktx37_run_labels_file_" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const LocalTime start{2026, 12, 14, 6, 12, 7, 3600};
  struct Case {
    std::string order, bench, name;
  };
  for (const Case& c : {
           Case{"ward3", "shop-pc:/dev/ttyUSB0", "ward3-shop-pc-dev-ttyUSB0-2026-12-14_06-12-07-labels.pdf"},
           Case{"Station Süd <2>", "PC7:COM3", "Station Süd -2--PC7-COM3-2026-12-14_06-12-07-labels.pdf"},
           Case{"a/b\\c|d?e*\"f\tg", "b", "a-b-c-d-e-f-g-b-2026-12-14_06-12-07-labels.pdf"},
       }) {
    const std::filesystem::path path = run_labels_file(folder, c.order, c.bench, start);
    EXPECT_EQ(path.parent_path(), folder);
    const std::u8string name = path.filename().u8string();
    EXPECT_EQ(std::string(name.begin(), name.end()), c.name);
  }
  std::ofstream(folder / "ward3-b-2026-12-14_06-12-07-labels.pdf") << "earlier";
  std::ofstream(folder / "ward3-b-2026-12-14_06-12-07-2-labels.pdf") << "earlier";
  EXPECT_EQ(run_labels_file(folder, "ward3", "b", start).filename(), "ward3-b-2026-12-14_06-12-07-3-labels.pdf");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ktx37::test
