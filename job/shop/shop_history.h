#pragma once
// A pager's history in the shop: every image read from a pager as the copy kept before a write,
// and every image written, with when, where and for which order and row.

#include <cstdint>
#include <string>
#include <vector>

#include "job/shop/pg.h"
#include "table/table.h"

namespace ktx37 {

struct HistoryLine {
  std::string kind;  // "copy" (read before a write) or "written"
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

}  // namespace ktx37
