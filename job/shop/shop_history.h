#pragma once
// A pager's history in the shop: every image read from a pager as the copy kept before a write,
// and every image written, with when, where and for which order and row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/shop/pg.h"
#include "table/table.h"

namespace ktx37 {

struct HistoryLine {
  // "copy" (read before a write), "written", or "restored" (a copy written back by shop restore,
  // under the order and row whose write it undid)
  std::string kind;
  std::string time;  // the bench's local time, ISO 8601 with offset
  std::string bench;
  std::string port;
  std::string order;    // empty outside an order
  int row = 0;          // 0 outside an order
  std::string outcome;  // "OK", or why the write failed
  Table image{};
};

// Every line of the pagers that held `capcode` as capcode 1: the images that held it, and the
// other lines of the rows that gave it or whose pager held it before. Oldest first.
std::vector<HistoryLine> capcode_history(pg::Connection& db, std::uint32_t capcode);

// The copy kept before an order's write: what the pager held before it was given a capcode.
struct RestorePoint {
  std::int64_t order_id = 0;
  std::string order;
  int row = 0;
  std::string written;  // the write's local time
  Table copy{};
};

struct RestoreLookup {
  std::optional<RestorePoint> point;
  std::string refusal;  // why there is none
};

// The copy kept before the last write of an image whose capcode 1 is `capcode` at or before
// `until` (seconds since 1970 UTC; `until_text` names it to the operator). Only an order's
// writes count; a restore is not one.
RestoreLookup restore_point(pg::Connection& db, std::uint32_t capcode, std::int64_t until,
                            const std::string& until_text);

// The history lines of one restore of `point`, by `bench` on `port` at the local time `time`.
struct RestoreLine {
  std::string bench;
  std::string port;
  std::string time;
  Table image{};        // the copy's line: what the pager on the board held
  std::string outcome;  // the write's line: "OK", or why the write failed
};

// Adds the copy of the pager on the board, read before the restore writes over it.
void add_restore_copy(pg::Connection& db, const RestorePoint& point, const RestoreLine& line);
// Adds the restore's write with its outcome.
void add_restored(pg::Connection& db, const RestorePoint& point, const RestoreLine& line);

}  // namespace ktx37
