/*
 * Coordinates one bench's work on an order through PostgreSQL. The constructor loads the order's
 * id and template once. claim opens a pipelined transaction that first shares the order's advisory
 * lock and then reads the order's state, this bench's own row under way and the next row to do; a
 * second pipeline gives the capcode, marks the row and records the copy, then commits. Each
 * settling method matches the order, the row, the state 'under way' and this bench, so it returns
 * false once the row is no longer held here. Bench names are held as session advisory locks keyed
 * by kBenchLockClass and hashtext of the name.
 */
#include "job/shop/shop_bench.h"

#include <QString>
#include <QSysInfo>

#include "job/job_messages.h"
#include "job/shop/shop.h"
#include "job/shop/shop_locks.h"
#include "job/shop/shop_messages.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_rows.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

using namespace shop_rows;

// claim reads reuse_confirmed at column 18, right after these columns in next_row, so that index
// depends on how many columns this list holds; kClaimRow also returns these columns so that row_of
// can read them.
const std::string kRowColumns = kColumns;

// Gives the row's capcode 1 to it in the register, marks it under way on the bench with the
// pager's copy and the image to write, and adds the copy to the history: in one statement, and
// only when the register takes the capcode. The register takes it when it holds it for this
// order already or not at all, or for a row whose reuse was confirmed once the capcode's holder
// is no longer under way. A row programmed again keeps the copy of its first pager.
//   $1 order, $2 bench, $3 capcode 1, $4 local time, $5 instant, $6 port, $7 copy, $8 image,
//   $9 row, $10 reuse confirmed, $11 capcode 1 of the copy
const std::string kClaimRow =
    "WITH given AS ("
    " INSERT INTO ktx37.register AS g (capcode, order_id, bench, local_time, at)"
    " VALUES ($3, $1, $2, $4, $5::timestamptz)"
    " ON CONFLICT (capcode) DO UPDATE SET order_id = EXCLUDED.order_id, bench = EXCLUDED.bench,"
    " local_time = EXCLUDED.local_time, at = EXCLUDED.at"
    " WHERE g.order_id = EXCLUDED.order_id OR ($10 AND NOT EXISTS (SELECT 1 FROM ktx37.rows h"
    " WHERE h.order_id = g.order_id AND h.capcode1 = g.capcode AND h.state = 'under way'))"
    " RETURNING capcode),"
    " marked AS ("
    " UPDATE ktx37.rows SET state = 'under way', attempts = attempts + 1, bench = $2, started = $4, port = $6,"
    " copy = CASE WHEN attempts > 0 AND copy IS NOT NULL THEN copy ELSE $7::bytea END, image = $8::bytea"
    " WHERE order_id = $1 AND row_no = $9 AND EXISTS (SELECT 1 FROM given)"
    " RETURNING " +
    kRowColumns +
    "),"
    " copied AS ("
    " INSERT INTO ktx37.history (kind, held, image, outcome, bench, port, order_id, row_no, local_time, at)"
    " SELECT 'copy', $11, $7::bytea, 'OK', $2, $6, $1, row_no, $4, $5::timestamptz FROM marked)"
    " SELECT * FROM marked";

// Holds a bench's name for the session.
bool hold_name(pg::Connection& db, const std::string& bench) {
  // pg_try_advisory_lock returns false at once, instead of waiting, while another session holds
  // the key; the lock lasts until it is unlocked or the connection closes.
  return db.exec("SELECT pg_try_advisory_lock($1, hashtext($2))", {pg::number(kBenchLockClass), pg::text(bench)})
      .boolean(0, 0);
}

}  // namespace

// For example, host "shop-pc" with no port gives "shop-pc"; with port "/dev/ttyUSB0" it gives
// "shop-pc:/dev/ttyUSB0".
std::string bench_name(const std::string& host, const std::string& port) {
  return port.empty() ? host : host + ":" + port;
}

std::string host_name() { return QSysInfo::machineHostName().toStdString(); }

std::string register_text(const RegisterEntry& entry) {
  // substr(0, 10) keeps only the YYYY-MM-DD part of the ISO 8601 local time.
  return fill_message(kRegisterEntry, {entry.order, std::to_string(entry.row), entry.time.substr(0, 10)});
}

std::optional<RegisterEntry> register_entry(pg::Connection& db, std::uint32_t capcode) {
  // Joins on capcode1, so an entry appears only if some row of that order holds the capcode as its
  // capcode 1; only the first result row is read.
  const pg::Result entry = db.exec(
      "SELECT o.name, r.row_no, g.bench, g.local_time FROM ktx37.register g "
      "JOIN ktx37.orders o ON o.id = g.order_id "
      "JOIN ktx37.rows r ON r.order_id = g.order_id AND r.capcode1 = g.capcode WHERE g.capcode = $1",
      {pg::number(capcode)});
  if (entry.rows() == 0) return std::nullopt;
  return RegisterEntry{entry.text(0, 0), static_cast<int>(entry.number(0, 1)), entry.text(0, 2), entry.text(0, 3)};
}

ShopBench::ShopBench(pg::Connection& db, const std::string& order, std::string bench)
    : db_(db), order_(order), bench_(std::move(bench)) {
  const pg::Result head = db_.exec("SELECT id, template FROM ktx37.orders WHERE name = $1", {pg::text(order)});
  if (head.rows() == 0) throw ShopError(fill_message(kShopNoOrder, {order}));
  order_id_ = head.number(0, 0);
  // A template that image_of cannot give becomes an empty Table rather than an error.
  template_ = image_of(head, 0, 1).value_or(Table{});
}

bool ShopBench::hold() { return hold_name(db_, bench_); }

bool ShopBench::hold_as(const std::string& name, bool holding) {
  // Returning early avoids taking a second session lock on the same key, which would then need two
  // unlocks to let go.
  if (holding && name == bench_) return true;
  // The new name is locked before the old one is let go, so a refusal leaves the bench's old lock
  // and bench_ as they were.
  if (!hold_name(db_, name)) return false;
  if (holding) db_.exec("SELECT pg_advisory_unlock($1, hashtext($2))", {pg::number(kBenchLockClass), pg::text(bench_)});
  bench_ = name;
  return true;
}

Claim ShopBench::claim(const PressStart& start) {
  // Two round trips to the server, whatever the size of the order: its state (the order's lock
  // shared first, so that no pull changes it meanwhile), this bench's own row under way and the
  // next row to do, locked, at once; then the claim with the commit.
  const std::string own_row = "SELECT " + kRowColumns +
                              " FROM ktx37.rows WHERE order_id = $1 AND state = 'under way' AND bench = $2 "
                              "ORDER BY row_no LIMIT 1";
  const std::string next_row = "SELECT " + kRowColumns +
                               ", reuse_confirmed FROM ktx37.rows WHERE order_id = $1 AND state = 'to do' "
                               "ORDER BY row_no LIMIT 1 FOR UPDATE SKIP LOCKED";
  // Rolled back unless committed, also when a statement after the BEGIN fails.
  pg::Transaction transaction(db_, pg::Transaction::Begin::kSent);
  // found[0] and found[1] belong to BEGIN and the lock, so the order, own-row and next-row results
  // are at indices 2, 3 and 4.
  const std::vector<pg::Result> found = db_.pipeline({
      {"BEGIN", {}},
      {"SELECT pg_advisory_xact_lock_shared($1, $2)", {pg::number(kOrderLockClass), pg::number(order_id_)}},
      {"SELECT state, to_char(state_since, 'YYYY-MM-DD HH24:MI') FROM ktx37.orders WHERE id = $1",
       {pg::number(order_id_)}},
      {own_row, {pg::number(order_id_), pg::text(bench_)}},
      {next_row, {pg::number(order_id_)}},
  });
  const pg::Result& order = found[2];
  const pg::Result& own = found[3];
  const pg::Result& next = found[4];
  if (order.rows() == 0) throw ShopError(fill_message(kShopNoOrder, {order_}));
  // The order's state is checked first, so a pulled order refuses even this bench's own row under
  // way.
  if (order.text(0, 0) != kOrderOpen) {
    return {Claim::Outcome::Pulled, std::nullopt, 0, fill_message(kRefusalPulled, {order_, order.text(0, 1)})};
  }
  // Returning here without commit lets the transaction roll back, which releases the shared order
  // lock; the same happens on every early return below.
  if (own.rows() == 1) return {Claim::Outcome::OwnUnderWay, ShopRow{int(own.number(0, 0)), row_of(own, 0)}, 0, {}};
  if (next.rows() == 0) {
    // SKIP LOCKED can hide rows to do that other claims have locked, so the count includes to_do
    // as well as failed and under_way rows; zero means NothingLeft.
    const pg::Result left = db_.exec("SELECT failed + under_way + to_do FROM ktx37.order_totals WHERE order_id = $1",
                                     {pg::number(order_id_)});
    const int elsewhere = static_cast<int>(left.number(0, 0));
    return {elsewhere ? Claim::Outcome::HeldElsewhere : Claim::Outcome::NothingLeft, std::nullopt, elsewhere, {}};
  }
  // Runs while the row is locked but not yet claimed; if at_ throws, the uncommitted transaction
  // is rolled back and the row stays to do.
  if (at_) at_(claim_step::kLocked);
  const int number = static_cast<int>(next.number(0, 0));
  const JobRow row = row_of(next, 0);
  const bool reuse = next.boolean(0, 18);
  const Table image = image_for(template_, row);
  // $11 is capcode 1 read from the pager's copy, which is recorded as the copy line's held
  // capcode. $7 is used only when the row has no earlier attempt with a copy, so a second attempt
  // keeps its first copy.
  const std::vector<pg::Result> claimed = db_.pipeline({
      {kClaimRow,
       {pg::number(order_id_), pg::text(bench_), pg::number(*row.capcodes[0]), pg::text(start.time),
        pg::text(instant_of(start.time)), pg::text(start.port), pg::bytes(start.copy), pg::bytes(image),
        pg::number(number), pg::boolean(reuse), pg::number(read_capcode(start.copy, 0))}},
      {"COMMIT", {}},
  });
  // Marked only after COMMIT has returned; if the pipeline throws, the transaction still rolls
  // back.
  transaction.committed();
  // An empty result means the register's upsert changed nothing, so `given` was empty and the row
  // was neither marked nor copied. The commit then only released the row lock, and the register is
  // read after it, outside the transaction.
  if (claimed[0].rows() == 0) {
    // The register holds the capcode for another row: nothing changed.
    const auto holder = register_entry(db_, *row.capcodes[0]);
    return {Claim::Outcome::Refused, ShopRow{number, row}, 0,
            fill_message(kRefusalGiven, {std::to_string(number), order_, capcode1_text(row),
                                         holder ? register_text(*holder) : kRegisterOther})};
  }
  return {Claim::Outcome::Claimed, ShopRow{number, row_of(claimed[0], 0)}, 0, {}};
}

bool ShopBench::start_again(int row, const PressStart& start) {
  // Only the attempts count, start time and port change; the state, copy and image stay as claim
  // set them.
  return db_.exec(
                "UPDATE ktx37.rows SET attempts = attempts + 1, started = $4, port = $5 "
                "WHERE order_id = $1 AND row_no = $2 AND state = 'under way' AND bench = $3",
                {pg::number(order_id_), pg::number(row), pg::text(bench_), pg::text(start.time), pg::text(start.port)})
             .changed() == 1;
}

bool ShopBench::finish(int row, const std::string& time) {
  // The history insert is the main statement, so changed() counts its rows; there is one per
  // updated row, so the count is 1 only when the row was under way on this bench.
  return db_.exec(
                "WITH done AS (UPDATE ktx37.rows SET state = 'done', reason = '' "
                "WHERE order_id = $1 AND row_no = $2 AND state = 'under way' AND bench = $3 "
                "RETURNING capcode1, image, port) "
                "INSERT INTO ktx37.history (kind, held, image, outcome, bench, port, order_id, row_no, local_time, at) "
                "SELECT 'written', capcode1, image, 'OK', $3, port, $1, $2, $4, $5::timestamptz FROM done",
                {pg::number(order_id_), pg::number(row), pg::text(bench_), pg::text(time), pg::text(instant_of(time))})
             .changed() == 1;
}

bool ShopBench::fail(int row, const std::string& reason, bool write_began, const std::string& time) {
  // Before the write began, the row stays under way on this bench and only its reason is recorded,
  // with no history line.
  if (!write_began) {
    return db_.exec(
                  "UPDATE ktx37.rows SET reason = $4 WHERE order_id = $1 AND row_no = $2 AND state = 'under way' "
                  "AND bench = $3",
                  {pg::number(order_id_), pg::number(row), pg::text(bench_), pg::text(reason)})
               .changed() == 1;
  }
  // The row's copy and image are kept when it goes back to to do, so the next claim's attempts > 0
  // keeps the first copy. The history line's outcome is the reason itself.
  return db_.exec(
                "WITH failed AS (UPDATE ktx37.rows SET state = 'to do', bench = NULL, reason = $4 "
                "WHERE order_id = $1 AND row_no = $2 AND state = 'under way' AND bench = $3 "
                "RETURNING capcode1, image, port) "
                "INSERT INTO ktx37.history (kind, held, image, outcome, bench, port, order_id, row_no, local_time, at) "
                "SELECT 'written', capcode1, image, $4, $3, port, $1, $2, $5, $6::timestamptz FROM failed",
                {pg::number(order_id_), pg::number(row), pg::text(bench_), pg::text(reason), pg::text(time),
                 pg::text(instant_of(time))})
             .changed() == 1;
}

bool ShopBench::hand_back(int row, const std::string& reason) {
  // No history line is added, and attempts, copy and image are left as they were.
  return db_.exec(
                "UPDATE ktx37.rows SET state = 'to do', bench = NULL, reason = $4 "
                "WHERE order_id = $1 AND row_no = $2 AND state = 'under way' AND bench = $3",
                {pg::number(order_id_), pg::number(row), pg::text(bench_), pg::text(reason)})
             .changed() == 1;
}

bool ShopBench::send_back(const std::string& order, int row, const std::string& reason) {
  // Its next pager is another: nothing of this one is kept for it.
  return db_.exec(
                "UPDATE ktx37.rows r SET state = 'to do', reason = $3, copy = NULL, image = NULL, recorded = false, "
                "labelled = false, bench = NULL FROM ktx37.orders o "
                "WHERE o.id = r.order_id AND o.name = $1 AND r.row_no = $2 AND r.state = 'done'",
                {pg::text(order), pg::number(row), pg::text(reason)})
             .changed() == 1;
}

void ShopBench::mark_recorded(int row) {
  // The result is not checked, so a row that is not done is silently left as it is; mark_labelled
  // behaves the same way.
  db_.exec("UPDATE ktx37.rows SET recorded = true WHERE order_id = $1 AND row_no = $2 AND state = 'done'",
           {pg::number(order_id_), pg::number(row)});
}

void ShopBench::mark_labelled(int row) {
  db_.exec("UPDATE ktx37.rows SET labelled = true WHERE order_id = $1 AND row_no = $2 AND state = 'done'",
           {pg::number(order_id_), pg::number(row)});
}

}  // namespace ktx37
