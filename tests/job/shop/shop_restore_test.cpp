// The copy that shop restore writes back: that of the write of a capcode at or last before a
// time, whatever writes came later; a time before every write, or a capcode never written, is
// refused with what the shop holds; the restore's own lines show in the history of both
// capcodes and never count as a write.
#include <gtest/gtest.h>

#include "job/shop/shop_bench.h"
#include "job/shop/shop_history.h"
#include "job/shop/shop_orders.h"
#include "pager/capcode.h"
#include "production/local_time.h"
#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {
namespace {

Table pager_with(std::uint32_t capcode) {
  Table table = small_job(1).template_table;
  put_capcode(table, 0, capcode);
  return table;
}

std::int64_t instant(const char* time) { return utc_seconds(parse_iso_8601(time).value()); }

class ShopRestorePoint : public ShopTest {
 protected:
  // Row 1 (capcode 1000) written onto the pager holding 111, the write failing, then onto the
  // pager holding 222, done.
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(push_order(db(), shop_job("ward3", 2), {"office", false, false, {}}).pushed);
    ShopBench bench(db(), "ward3", "bench-1");
    ASSERT_EQ(bench.claim({"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", pager_with(111)}).row->number, 1);
    ASSERT_TRUE(bench.fail(1, "Write Error !", true, "2026-12-13T10:43:00+01:00"));
    ASSERT_EQ(bench.claim({"2026-12-13T11:00:00+01:00", "/dev/ttyUSB0", pager_with(222)}).row->number, 1);
    ASSERT_TRUE(bench.finish(1, "2026-12-13T11:01:00+01:00"));
  }
};

TEST_F(ShopRestorePoint, TheCopyOfTheWriteAtOrLastBeforeTheTime) {
  const struct {
    const char* until;
    std::uint32_t capcode;
    std::uint32_t copy;   // capcode 1 of the copy found, 0 for none
    std::string written;  // the write's time
    std::string refusal;
  } cases[] = {
      {"2026-12-13T10:50:00+01:00", 1000, 111, "2026-12-13T10:43:00+01:00", ""},
      {"2026-12-13T10:01:00+00:00", 1000, 222, "2026-12-13T11:01:00+01:00", ""},  // the same instant
      {"2027-01-01T00:00:00+01:00", 1000, 222, "2026-12-13T11:01:00+01:00", ""},
      {"2026-12-13T10:42:59+01:00", 1000, 0, "",
       "Capcode 0001000 was not written at or before 2026-12-13T10:42:59+01:00: its earliest write is "
       "2026-12-13T10:43:00+01:00 (order ward3 row 1)."},
      {"2027-01-01T00:00:00+01:00", 1008, 0, "", "The shop holds no write of capcode 0001008."},
      {"2027-01-01T00:00:00+01:00", 111, 0, "", "The shop holds no write of capcode 0000111."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.until) + " " + std::to_string(c.capcode));
    const RestoreLookup found = restore_point(db(), c.capcode, instant(c.until), c.until);
    EXPECT_EQ(found.refusal, c.refusal);
    ASSERT_EQ(found.point.has_value(), c.copy != 0);
    if (!found.point) continue;
    EXPECT_EQ(found.point->copy, pager_with(c.copy));
    EXPECT_EQ(found.point->written, c.written);
    EXPECT_EQ(found.point->order, "ward3");
    EXPECT_EQ(found.point->row, 1);
  }
}

TEST_F(ShopRestorePoint, ARestoreShowsInTheHistoryOfBothCapcodesAndIsNoWrite) {
  const RestorePoint point = restore_point(db(), 1000, instant("2027-01-01T00:00:00+00:00"), "").point.value();
  const Table on_board = row_image(shop_job("ward3", 2), 0);
  add_restore_copy(db(), point, {"bench-2", "/dev/ttyUSB1", "2026-12-14T09:00:00+01:00", on_board, "OK"});
  add_restored(db(), point, {"bench-2", "/dev/ttyUSB1", "2026-12-14T09:00:05+01:00", point.copy, "OK"});

  for (const std::uint32_t capcode : {1000u, 222u}) {
    SCOPED_TRACE(capcode);
    const std::vector<HistoryLine> history = capcode_history(db(), capcode);
    ASSERT_FALSE(history.empty());
    const HistoryLine& last = history.back();
    EXPECT_EQ(last.kind, "restored");
    EXPECT_EQ(last.time, "2026-12-14T09:00:05+01:00");
    EXPECT_EQ(last.bench, "bench-2");
    EXPECT_EQ(last.order, "ward3");
    EXPECT_EQ(last.row, 1);
    EXPECT_EQ(last.image, pager_with(222));
    const HistoryLine& copy = history[history.size() - 2];
    EXPECT_EQ(copy.kind, "copy");
    EXPECT_EQ(copy.image, on_board);
  }
  // A later restore finds the same copy: the order's write, not the restore.
  const RestoreLookup again = restore_point(db(), 1000, instant("2027-01-01T00:00:00+00:00"), "");
  ASSERT_TRUE(again.point);
  EXPECT_EQ(again.point->copy, pager_with(222));
  EXPECT_EQ(again.point->written, "2026-12-13T11:01:00+01:00");
  // The register and the row stay as they were.
  EXPECT_EQ(register_text(*register_entry(db(), 1000)), "order ward3 row 1 on 2026-12-13");
  EXPECT_EQ(load_order(db(), "ward3")->job.rows[0].state, RowState::Done);
}

TEST_F(ShopTest, ARestoreBetweenAClaimAndItsWriteLeavesTheClaimsCopy) {
  ASSERT_TRUE(push_order(db(), shop_job("ward3", 1), {"office", false, false, {}}).pushed);
  ShopBench bench(db(), "ward3", "bench-1");
  ASSERT_TRUE(bench.claim({"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", pager_with(111)}).row);
  ASSERT_TRUE(bench.fail(1, "Write Error !", true, "2026-12-13T10:43:00+01:00"));
  ASSERT_TRUE(bench.claim({"2026-12-13T11:00:00+01:00", "/dev/ttyUSB0", pager_with(222)}).row);
  // Another bench restores the pager of the failed write while the row is under way again.
  const RestorePoint first = restore_point(db(), 1000, instant("2026-12-13T10:50:00+01:00"), "").point.value();
  add_restore_copy(db(), first, {"bench-2", "/dev/ttyUSB1", "2026-12-13T11:00:10+01:00", pager_with(333), "OK"});
  add_restored(db(), first, {"bench-2", "/dev/ttyUSB1", "2026-12-13T11:00:20+01:00", {}, "OK"});
  ASSERT_TRUE(bench.finish(1, "2026-12-13T11:01:00+01:00"));

  const RestoreLookup found = restore_point(db(), 1000, instant("2027-01-01T00:00:00+00:00"), "");
  ASSERT_TRUE(found.point);
  EXPECT_EQ(found.point->copy, pager_with(222));
}

}  // namespace
}  // namespace ktx37::test
