/*
 * Reads and adds the shop's history of pagers, all in ktx37.history. capcode_history collects
 * every line linked to a capcode, oldest first. restore_point finds the last order write of a
 * capcode up to a moment, then the copy taken before that write for the same row. add_restore_copy
 * and add_restored write a restore's two lines through add_line; the copy must be added before the
 * restored line, since restore_point relies on id order to skip a restore's copies.
 */
#include "job/shop/shop_history.h"

#include "job/shop/shop_rows.h"
#include "pager/capcode.h"

namespace ktx37 {

std::vector<HistoryLine> capcode_history(pg::Connection& db, std::uint32_t capcode) {
  // The three conditions take lines whose image held the capcode, every line of rows that give it
  // as capcode 1, and every line of rows whose copy held it.
  const pg::Result lines = db.exec(
      "SELECT h.kind, h.local_time, h.bench, h.port, coalesce(o.name, ''), coalesce(h.row_no, 0), h.outcome, h.image "
      "FROM ktx37.history h LEFT JOIN ktx37.orders o ON o.id = h.order_id "
      "WHERE h.held = $1 "
      "OR (h.order_id, h.row_no) IN (SELECT order_id, row_no FROM ktx37.rows WHERE capcode1 = $1) "
      "OR (h.order_id, h.row_no) IN (SELECT order_id, row_no FROM ktx37.history WHERE held = $1 AND kind = 'copy') "
      "ORDER BY h.at, h.id",
      {pg::number(capcode)});
  std::vector<HistoryLine> history;
  // rows() is an int, cast for reserve; the loop fills exactly that many lines.
  history.reserve(static_cast<std::size_t>(lines.rows()));
  for (int r = 0; r < lines.rows(); ++r)
    history.push_back({lines.text(r, 0), lines.text(r, 1), lines.text(r, 2), lines.text(r, 3), lines.text(r, 4),
                       static_cast<int>(lines.number(r, 5)), lines.text(r, 6),
                       shop_rows::image_of(lines, r, 7).value_or(Table{})});
  return history;
}

RestoreLookup restore_point(pg::Connection& db, std::uint32_t capcode, std::int64_t until,
                            const std::string& until_text) {
  // The earliest write and the last one up to `until`, each with the copy taken before it for
  // its row.
  const pg::Result writes = db.exec(
      "WITH w AS (SELECT h.id, h.order_id, h.row_no, o.name, h.local_time, h.at FROM ktx37.history h "
      "JOIN ktx37.orders o ON o.id = h.order_id WHERE h.kind = 'written' AND h.held = $1) "
      "(SELECT *, true FROM w ORDER BY at, id LIMIT 1) UNION ALL "
      "(SELECT *, false FROM w WHERE at <= to_timestamp($2::bigint) ORDER BY at DESC, id DESC LIMIT 1)",
      {pg::number(capcode), pg::number(until)});
  const std::string code = capcode_text(capcode);
  if (writes.rows() == 0) return {std::nullopt, "The shop holds no write of capcode " + code + "."};
  // With exactly one row, no write is at or before `until`, so the only row is the earliest write,
  // which came later.
  if (writes.rows() == 1)
    return {std::nullopt, "Capcode " + code + " was not written at or before " + until_text +
                              ": its earliest write is " + writes.text(0, 4) + " (order " + writes.text(0, 3) +
                              " row " + writes.text(0, 2) + ")."};
  RestorePoint point;
  // Row 1's columns are id, order_id, row_no, name, local_time and at, followed by the flag.
  point.order_id = writes.number(1, 1);
  point.row = static_cast<int>(writes.number(1, 2));
  point.order = writes.text(1, 3);
  point.written = writes.text(1, 4);
  // The last copy of the row before the write, but for the copy of a restore that came between
  // the row's claim and its write (a restore adds its line of the kind restored after its copy).
  const pg::Result copy = db.exec(
      "SELECT c.image FROM ktx37.history c WHERE c.kind = 'copy' AND c.order_id = $1 AND c.row_no = $2 AND c.id < $3 "
      "AND NOT EXISTS (SELECT 1 FROM ktx37.history r WHERE r.kind = 'restored' AND r.order_id = $1 AND r.row_no = $2 "
      "AND r.bench = c.bench AND r.id > c.id AND r.id < $3) "
      "ORDER BY c.id DESC LIMIT 1",
      {pg::number(point.order_id), pg::number(point.row), pg::number(writes.number(1, 0))});
  if (copy.rows() == 0)
    return {std::nullopt, "The shop keeps no copy of the pager written with capcode " + code + " at " + point.written +
                              " (order " + point.order + " row " + std::to_string(point.row) + ")."};
  point.copy = shop_rows::image_of(copy, 0, 0).value_or(Table{});
  return {point, {}};
}

namespace {

// The held capcode is capcode 1 read from the line's own image, and the order and row are the
// point's, so the lines show up in both capcode_history and the row's history.
void add_line(pg::Connection& db, const char* kind, const RestorePoint& point, const RestoreLine& line,
              const Table& image, const std::string& outcome) {
  db.exec(
      "INSERT INTO ktx37.history (kind, held, image, outcome, bench, port, order_id, row_no, local_time, at) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10::timestamptz)",
      {pg::text(kind), pg::number(read_capcode(image, 0)), pg::bytes(image), pg::text(outcome), pg::text(line.bench),
       pg::text(line.port), pg::number(point.order_id), pg::number(point.row), pg::text(line.time),
       pg::text(shop_rows::instant_of(line.time))});
}

}  // namespace

void add_restore_copy(pg::Connection& db, const RestorePoint& point, const RestoreLine& line) {
  // The image is what the pager on the board held before the restore wrote over it.
  add_line(db, "copy", point, line, line.image, "OK");
}

void add_restored(pg::Connection& db, const RestorePoint& point, const RestoreLine& line) {
  // The image is the point's kept copy, the image being written back, so held is that copy's
  // capcode 1.
  add_line(db, "restored", point, line, point.copy, line.outcome);
}

}  // namespace ktx37
