// ktx37ctl shop restore against ktx37sim: a pager that an order of the shop programmed is given
// back what it held, and the history and the record show it; a pager that does not hold the
// capcode, a time before every write or a capcode never written is refused with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/table_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_history.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "tests/job/shop/shop_run_fixture.h"

namespace ktx37::test {
namespace {

class ShopRestoreRun : public ShopOrderOnSim {
 protected:
  // Order ward3's row 1 (capcode 1000) programmed by a run onto a fresh pager (1234567).
  void SetUp() override {
    ShopOrderOnSim::SetUp();
    if (HasFatalFailure()) return;
    const Outcome run = run_one();
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(on_board(), row_image(job_, 0));
    ASSERT_EQ(write_pager_table_file(path("programmed.tbl"), on_board()), "");
  }
  // shop restore with the pager of `pager_file` on the board and no terminal.
  Outcome restore(const std::string& pager_file, const QStringList& args) {
    start_sim(pager_file);
    const Outcome run = run_typed(
        QStringList{"shop", "restore", "--shop", shop(), "--port", board(), "--bench", "bench-2"} + args, "", false);
    stop_sim();
    return run;
  }
  std::vector<HistoryLine> history(std::uint32_t capcode) {
    pg::Connection db(address_, "ktx37 tests");
    return capcode_history(db, capcode);
  }
  // The programming record in the test's own data folder, or "" when there is none.
  std::string record() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path("data")))
      if (entry.path().filename() == "programming-record.csv") {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
      }
    return {};
  }
};

TEST_F(ShopRestoreRun, ThePagerGetsItsCopyBackAndTheHistoryAndRecordShowIt) {
  const Outcome run = restore(path("programmed.tbl"), {"1000", "--at", "2099-01-01"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("(order ward3 row 1); the copy kept before it holds 1234567 - - -\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("PASS  restored: the pager holds 1234567 - - -\n"), std::string::npos) << run.out;
  EXPECT_EQ(on_board(), fresh_);

  const std::vector<HistoryLine> lines = history(1000);
  ASSERT_EQ(lines.size(), 4u);  // the order's copy and write, the restore's copy and write
  EXPECT_EQ(lines[2].kind, "copy");
  EXPECT_EQ(lines[2].image, row_image(job_, 0));
  EXPECT_EQ(lines[3].kind, "restored");
  EXPECT_EQ(lines[3].bench, "bench-2");
  EXPECT_EQ(lines[3].port, CtlWithSim::board());
  EXPECT_EQ(lines[3].outcome, "OK");
  EXPECT_EQ(lines[3].image, fresh_);
  const Outcome shown = run_typed({"shop", "history", "1000", "--shop", shop()}, "", false);
  EXPECT_NE(shown.out.find("restored  1234567 - - -  bench bench-2 " + CtlWithSim::board() + "  order ward3 row 1  OK"),
            std::string::npos)
      << shown.out;
  EXPECT_NE(record().find(",ktx37ctl,restore," + CtlWithSim::board() + ",OK,"), std::string::npos) << record();

  // The register keeps the capcode for its row, which stays done.
  pg::Connection db(address_, "ktx37 tests");
  EXPECT_EQ(register_entry(db, 1000)->order, "ward3");
  EXPECT_EQ(load_order(db, "ward3")->job.rows[0].state, RowState::Done);
}

TEST_F(ShopRestoreRun, AnotherPagerIsRestoredOnlyWhenYesIsTypedOnATerminal) {
  start_sim(path("fresh.tbl"));
  const Outcome run =
      run_typed({"shop", "restore", "1000", "--at", "2099-01-01", "--shop", shop(), "--port", board(), "--no-record"},
                "yes\n", true);
  stop_sim();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("This pager holds capcode 1234567, not 0001000"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Type yes to go on; anything else is No:"), std::string::npos) << run.err;
  EXPECT_EQ(on_board(), fresh_);
  EXPECT_EQ(history(1000).back().kind, "restored");
  EXPECT_EQ(history(1234567).size(), 4u);  // its copy joins it to the row's lines
}

TEST_F(ShopRestoreRun, WhatIsRefusedWritesNothing) {
  const struct {
    const char* what;
    std::string pager;
    QStringList args;
    int status;
    std::vector<std::string> told;
  } cases[] = {
      {"another pager on the board",
       path("fresh.tbl"),
       {"1000", "--at", "2099-01-01T00:00:00+00:00", "--yes"},
       1,
       {"This pager holds capcode 1234567, not 0001000: restored, it takes another pager's image and capcodes\n\n"
        "Program it anyway?\nNo (no terminal to ask; only yes typed on a terminal answers Yes)\n",
        "FAIL  This pager holds capcode 1234567, not 0001000"}},
      {"a time before every write",
       path("programmed.tbl"),
       {"1000", "--at", "2020-01-01"},
       1,
       {"ktx37ctl: Capcode 0001000 was not written at or before 2020-01-01: its earliest write is ",
        " (order ward3 row 1).\n"}},
      {"a capcode never written",
       path("programmed.tbl"),
       {"1008", "--at", "2099-01-01"},
       1,
       {"ktx37ctl: The shop holds no write of capcode 0001008.\n"}},
      {"no time", path("programmed.tbl"), {"1000"}, 2, {"ktx37ctl: usage: ktx37ctl shop restore CAPCODE --at TIME"}},
      {"a time that is none",
       path("programmed.tbl"),
       {"1000", "--at", "yesterday"},
       2,
       {"ktx37ctl: --at yesterday: not a time"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Table before = read_table_file(c.pager).file.table;
    const Outcome run = restore(c.pager, c.args);
    EXPECT_EQ(run.status, c.status);
    for (const std::string& text : c.told) EXPECT_NE((run.err + run.out).find(text), std::string::npos) << run.err;
    EXPECT_EQ(on_board(), before);
    EXPECT_EQ(history(1000).size(), 2u);
  }
}

}  // namespace
}  // namespace ktx37::test
