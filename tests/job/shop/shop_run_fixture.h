#pragma once
// ktx37ctl against ktx37sim on an order of the shop: order ward3 of two rows pushed into a
// database of its own, and a fresh pager (capcode 1234567) in fresh.tbl for the board.

#include <gtest/gtest.h>

#include "files/table_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "tests/job/shop/shop_fixture.h"
#include "tests/link/ctl_with_sim.h"

namespace ktx37::test {

class ShopOrderOnSim : public CtlWithSim {
 protected:
  void SetUp() override {
    CtlWithSim::SetUp();
    database_ = shop_server().create_database();
    address_ = shop_server().address(database_);
    {
      pg::Connection db(address_, "ktx37 tests");
      init_shop(db);
      ASSERT_TRUE(push_order(db, job_, {"bench-0", false, false, {}}).pushed);
    }
    put_capcode(fresh_, 0, 1234567);
    ASSERT_EQ(write_pager_table_file(path("fresh.tbl"), fresh_), "");
  }
  QString shop() const { return QString::fromStdString(address_); }
  QString board() const { return QString::fromStdString(CtlWithSim::board()); }
  // One run of the bench bench-1 with a fresh pager on the board and one Enter.
  Outcome run_one() {
    start_sim(path("fresh.tbl"));
    const Outcome run = run_typed(
        {"job", "run", "ward3", "--shop", shop(), "--port", board(), "--bench", "bench-1", "--no-record"}, "\n", false);
    stop_sim();
    return run;
  }
  Table on_board() const { return read_table_file(path("on-board.tbl")).file.table; }
  Job order() {
    pg::Connection db(address_, "ktx37 tests");
    return load_order(db, "ward3").value().job;
  }

  Job job_ = shop_job("ward3", 2);
  Table fresh_ = job_.template_table;
  std::string database_;
  std::string address_;
};

}  // namespace ktx37::test
