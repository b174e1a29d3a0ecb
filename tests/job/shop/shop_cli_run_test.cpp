// ktx37ctl job run NAME --shop against ktx37sim, as an operator runs an order of the shop at a
// bench: each pager claimed, programmed and told as a job file's run tells it, and a shop that
// cannot be reached told with nothing changed.
#include <gtest/gtest.h>
#include <QSysInfo>

#include "files/table_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "tests/job/shop/shop_run_fixture.h"

namespace ktx37::test {
namespace {

using ShopRun = ShopOrderOnSim;

TEST_F(ShopRun, EachRunProgramsTheNextRowOfTheOrderUntilEveryRowIsDone) {
  const Outcome first = run_one();
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out,
            "\n=== Row 1 of 2 ===\n  Name:     Pager 1\n  Capcodes: 0001000 - - -\nPASS  row 1\n"
            "done 1, failed 0, to do 1\n");
  EXPECT_EQ(on_board(), row_image(job_, 0));
  const Outcome second = run_one();
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("PASS  row 2\ndone 2, failed 0, to do 0\nEvery row of the job is done.\n"),
            std::string::npos)
      << second.out;
  EXPECT_EQ(on_board(), row_image(job_, 1));
  for (const JobRow& row : order().rows) EXPECT_EQ(row.state, RowState::Done);
}

TEST_F(ShopRun, ARunNamedByNoBenchIsThisPcWithItsBoardsPort) {
  start_sim(path("fresh.tbl"));
  const Outcome run =
      run_typed({"job", "run", "ward3", "--shop", shop(), "--port", board(), "--no-record"}, "\n", false);
  stop_sim();
  EXPECT_EQ(run.status, 0) << run.err;
  pg::Connection db(address_, "ktx37 tests");
  EXPECT_EQ(load_order(db, "ward3").value().benches[0],
            QSysInfo::machineHostName().toStdString() + ":" + board().toStdString());
}

TEST_F(ShopRun, AShopThatCannotBeReachedIsToldAndNothingChanges) {
  shop_server().stop_immediately();
  const Outcome run = run_one();
  shop_server().start();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("ktx37ctl: The shop database cannot be reached: ", 0), 0u) << run.err;
  EXPECT_EQ(read_capcode(on_board(), 0), 1234567u);
  for (const JobRow& row : order().rows) EXPECT_EQ(row.state, RowState::ToDo);
}

}  // namespace
}  // namespace ktx37::test
