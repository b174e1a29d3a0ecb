#include "job/shop/shop_history.h"

#include "job/shop/shop_rows.h"

namespace ktx37 {

std::vector<HistoryLine> capcode_history(pg::Connection& db, std::uint32_t capcode) {
  const pg::Result lines = db.exec(
      "SELECT h.kind, h.local_time, h.bench, h.port, coalesce(o.name, ''), coalesce(h.row_no, 0), h.outcome, h.image "
      "FROM ktx37.history h LEFT JOIN ktx37.orders o ON o.id = h.order_id "
      "WHERE h.held = $1 "
      "OR (h.order_id, h.row_no) IN (SELECT order_id, row_no FROM ktx37.rows WHERE capcode1 = $1) "
      "OR (h.order_id, h.row_no) IN (SELECT order_id, row_no FROM ktx37.history WHERE held = $1 AND kind = 'copy') "
      "ORDER BY h.at, h.id",
      {pg::number(capcode)});
  std::vector<HistoryLine> history;
  history.reserve(static_cast<std::size_t>(lines.rows()));
  for (int r = 0; r < lines.rows(); ++r)
    history.push_back({lines.text(r, 0), lines.text(r, 1), lines.text(r, 2), lines.text(r, 3), lines.text(r, 4),
                       static_cast<int>(lines.number(r, 5)), lines.text(r, 6),
                       shop_rows::image_of(lines, r, 7).value_or(Table{})});
  return history;
}

}  // namespace ktx37
