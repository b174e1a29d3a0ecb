/*
 * Keeps the shop's orders in PostgreSQL tables: it lists and loads them, puts a job's order in,
 * pulls one out into a job file and hands a row under way back. push_order takes a shop-wide
 * advisory lock, then either brings a pulled order back through bring_back or checks capcode
 * clashes and inserts a new order, its rows by COPY, their register entries and their history
 * lines. pull_order and the bring-back path also take hold_against_claims' per-order lock, so no
 * bench claim overlaps the state change. Each writer opens a pg::Transaction and commits only once
 * every step has gone through, with order_head's row lock keeping concurrent callers of one order
 * in turn.
 */
#include "job/shop/shop_orders.h"

#include <map>
#include <set>

#include "job/job_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_locks.h"
#include "job/shop/shop_messages.h"
#include "job/shop/shop_rows.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

using namespace shop_rows;

// A row counts as begun once it has left to do or has been tried at least once; such a row's pager
// may hold its capcode, so it goes to the register and the history.
bool write_began(const JobRow& row) { return row.state != RowState::ToDo || row.attempts > 0; }

// The bench that ran a row of a pushed job file.
std::string bench_of(const PushOptions& options, const JobRow& row) {
  // With bench_with_port, bench_name joins the bench and the row's own port, so rows of one file
  // can name different benches.
  return options.bench_with_port ? bench_name(options.bench, row.port) : options.bench;
}

std::string order_label(std::string_view name) { return "order " + std::string(name); }

// The order's id and state, read as they stand, locked for reading (FOR SHARE: no one changes
// them meanwhile), or locked against everyone else (FOR UPDATE).
struct OrderHead {
  std::int64_t id = 0;
  std::string state;
  std::string state_since;
};
// The enumerators' order indexes the locks array in order_head: None, Share and Update pick "", "
// FOR SHARE" and " FOR UPDATE", so adding or reordering one means changing both.
enum class Lock { None, Share, Update };
std::optional<OrderHead> order_head(pg::Connection& db, const std::string& name, Lock lock) {
  const std::string select =
      "SELECT id, state, to_char(state_since, 'YYYY-MM-DD HH24:MI') FROM ktx37.orders WHERE name = $1";
  const char* const locks[] = {"", " FOR SHARE", " FOR UPDATE"};
  // The lock clause is appended to the one-row select; an absent name gives nullopt, and each
  // caller decides whether that is an error.
  const pg::Result head = db.exec(select + locks[static_cast<int>(lock)], {pg::text(name)});
  if (head.rows() == 0) return std::nullopt;
  return OrderHead{head.number(0, 0), head.text(0, 1), head.text(0, 2)};
}

OrderHead order_or_refuse(pg::Connection& db, const std::string& name, Lock lock) {
  auto head = order_head(db, name, lock);
  if (!head) throw ShopError(fill_message(kShopNoOrder, {name}));
  return *head;
}

// The order's state is changed by this transaction alone, once the benches' claims under way
// have ended; no claim starts until it ends.
void hold_against_claims(pg::Connection& db, std::int64_t order_id) {
  // The transaction-level lock frees itself at commit or rollback, so no unlock call follows; it
  // first waits for any other holder of the same two keys.
  db.exec("SELECT pg_advisory_xact_lock($1, $2)", {pg::number(kOrderLockClass), pg::number(order_id)});
}

// The register's entries of the rows at `rows` (indexes) whose write started, the newer entry winning
// where a confirmed reuse meets the capcode's earlier holder.
void register_given(pg::Connection& db, std::int64_t order_id, const Job& job, const std::vector<std::size_t>& rows,
                    const PushOptions& options) {
  // Four parallel arrays, one entry per begun row, are sent as array parameters and zipped back
  // into rows by unnest.
  std::vector<std::int64_t> capcodes;
  std::vector<std::string> benches, times, instants;
  for (const std::size_t i : rows) {
    const JobRow& row = job.rows[i];
    if (!write_began(row)) continue;
    // Each begun row must carry capcode 1, which is read here without a check.
    capcodes.push_back(*row.capcodes[0]);
    benches.push_back(bench_of(options, row));
    times.push_back(row.time);
    instants.push_back(instant_of(row.time));
  }
  // With no begun row nothing is sent, so an order of untouched rows leaves the register as it is.
  if (capcodes.empty()) return;
  // A capcode registered for order 5 at 10:00 is kept when order 7 brings it at 09:00 and replaced
  // when order 7 brings it at 11:00; order 5 itself replaces it at any time. When the conflict's
  // WHERE fails, the existing row stays without an error.
  db.exec(
      "INSERT INTO ktx37.register AS g (capcode, order_id, bench, local_time, at) "
      "SELECT c, $2, b, t, i FROM unnest($1::integer[], $3::text[], $4::text[], $5::timestamptz[]) AS u(c, b, t, i) "
      "ON CONFLICT (capcode) DO UPDATE SET order_id = EXCLUDED.order_id, bench = EXCLUDED.bench, "
      "local_time = EXCLUDED.local_time, at = EXCLUDED.at WHERE EXCLUDED.at > g.at OR g.order_id = EXCLUDED.order_id",
      {pg::integers(capcodes), pg::number(order_id), pg::texts(benches), pg::texts(times), pg::texts(instants)});
}

// History lines of the copies of the rows at `copies` and of the writes of those at `writes`
// (indexes).
void add_history(pg::Connection& db, std::int64_t order_id, const Job& job, const std::vector<std::size_t>& copies,
                 const std::vector<std::size_t>& writes, const PushOptions& options) {
  // COPY text lines are built one field at a time, and end_row closes each line.
  pg::CopyRows lines;
  const auto line = [&](std::string_view kind, std::size_t i, const Table& image) {
    const JobRow& row = job.rows[i];
    // The capcode logged as held is read from the image itself, not from the row's capcode column,
    // so a copy logs what that pager held.
    lines.field(kind).field(std::int64_t{read_capcode(image, 0)}).bytes(image).field(std::string_view("OK"));
    // row_no is the 1-based index i + 1, the numbering that load_order checks.
    lines.field(bench_of(options, row)).field(row.port).field(order_id).field(static_cast<std::int64_t>(i + 1));
    lines.field(row.time).field(instant_of(row.time));
    lines.end_row();
  };
  // A row listed in copies without a copy adds nothing, and only done rows with an image add a
  // written line, so callers may pass every begun row in both lists, as push_order does.
  for (const std::size_t i : copies)
    if (job.rows[i].copy) line("copy", i, *job.rows[i].copy);
  for (const std::size_t i : writes)
    if (job.rows[i].state == RowState::Done && job.rows[i].image) line("written", i, *job.rows[i].image);
  // Nothing gathered: COPY is not run at all.
  if (lines.data().empty()) return;
  db.copy_in(
      "COPY ktx37.history (kind, held, image, outcome, bench, port, order_id, row_no, local_time, at) FROM STDIN",
      lines.data());
}

// Without a hook this does nothing; a hook that throws ends the push inside its transaction,
// before the commit.
void step(const PushOptions& options, std::string_view name) {
  if (options.at) options.at(name);
}

// The rows of `job` whose capcode 1 clashed: they carry the confirmation.
std::set<std::uint32_t> clashing(const std::vector<OrderProblem>& problems, const Job& job) {
  // Maps each job line to its capcode 1; if two rows share a line, the later one wins.
  std::map<int, std::uint32_t> by_line;
  for (const JobRow& row : job.rows) by_line[row.line] = *row.capcodes[0];
  std::set<std::uint32_t> capcodes;
  // Each problem's line leads back to its row's capcode, giving the capcodes that push_order
  // stores as confirmed through add_row.
  for (const OrderProblem& p : problems) capcodes.insert(by_line[p.line]);
  return capcodes;
}

// Whether the rows of `job` are those of the order in the shop: same lines, names, capcodes
// and other columns. Empty when they are, else what differs.
std::string difference(const Job& job, const ShopOrder& held) {
  // Checks go from the order's head to its rows and stop at the first difference, so the message
  // names only one.
  const Job& shop = held.job;
  if (job.template_table != shop.template_table) return "its template differs";
  if (job.created != shop.created || job.source != shop.source)
    return "it was made at another time or from another list";
  if (job.extra_columns != shop.extra_columns) return "its other columns differ";
  if (job.rows.size() != shop.rows.size())
    return "it has " + std::to_string(job.rows.size()) + " rows, the shop's " + std::to_string(shop.rows.size());
  // Only the rows' identity columns are compared; states, attempts, times, copies and images may
  // differ, since those are what the returning file carries.
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    const JobRow& a = job.rows[i];
    const JobRow& b = shop.rows[i];
    if (a.line != b.line || a.name != b.name || a.capcodes != b.capcodes || a.extra != b.extra)
      return "row " + std::to_string(i + 1) + " differs";
  }
  return {};
}

// A pulled order comes back: each row takes its job file's state.
Pushed bring_back(pg::Connection& db, const Job& job, const OrderHead& head, const PushOptions& options) {
  // push_order found this order under FOR UPDATE in the same transaction, so held is used
  // unchecked.
  const auto held = load_order(db, job.name);
  if (const std::string differs = difference(job, *held); !differs.empty())
    throw ShopError("The job file's order is not the order " + job.name + " that was pulled from the shop (" + differs +
                    "): push it under another name with --name.");
  // pushed and returned are both true, and no clash problems are reported, because the capcode
  // check is skipped for a returning order.
  Pushed pushed{true, true, {}};
  std::vector<std::size_t> changed, copied, written;  // copies and writes new to the shop
  pg::CopyRows rows;
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    const JobRow& row = job.rows[i];
    // Indexing the shop's rows by i is valid because difference has already matched the row
    // counts.
    const JobRow& before = held->job.rows[i];
    // A row equal in every changing column is skipped, so a file pushed back unchanged writes no
    // rows.
    if (row.state == before.state && row.attempts == before.attempts && row.time == before.time &&
        row.reason == before.reason && row.recorded == before.recorded && row.labelled == before.labelled &&
        row.copy == before.copy && row.image == before.image)
      continue;
    changed.push_back(i);
    if (row.copy != before.copy) copied.push_back(i);
    // Only a move into done counts as a new write, so a row already done in the shop is not logged
    // twice.
    if (row.state == RowState::Done && before.state != RowState::Done) written.push_back(i);
    // The bench that ran the job file holds what it left under way and did what it finished.
    const bool holds = row.state != RowState::ToDo;
    // A row back at to do stores a null bench, and a row in any other state stores the bench that
    // ran the file.
    add_row(rows, head.id, static_cast<int>(i + 1), row, holds ? std::optional(bench_of(options, row)) : std::nullopt,
            false);
  }
  if (!changed.empty()) {
    // The temporary table takes ktx37.rows' columns and disappears when the transaction ends, so a
    // later bring_back on the same connection can create it again.
    db.exec("CREATE TEMPORARY TABLE incoming_rows (LIKE ktx37.rows) ON COMMIT DROP");
    db.copy_in("COPY incoming_rows (" + std::string(kCopyColumns) + ") FROM STDIN", rows.data());
    // One UPDATE joins the staged rows by (order_id, row_no) and replaces only the changing
    // columns; identity columns stay as the shop holds them.
    db.exec(
        "UPDATE ktx37.rows r SET state = i.state, reason = i.reason, attempts = i.attempts, started = i.started, "
        "port = i.port, copy = i.copy, image = i.image, recorded = i.recorded, labelled = i.labelled, bench = i.bench "
        "FROM incoming_rows i WHERE r.order_id = i.order_id AND r.row_no = i.row_no");
  }
  step(options, push_step::kRows);
  // register_given filters the changed rows again through write_began, so rows still to do with no
  // attempts add no entries.
  register_given(db, head.id, job, changed, options);
  add_history(db, head.id, job, copied, written, options);
  step(options, push_step::kRegister);
  // Marking the order open comes last, handing it back to the benches only once its rows hold the
  // file's states.
  db.exec("UPDATE ktx37.orders SET state = $2, state_since = now() WHERE id = $1",
          {pg::number(head.id), pg::text(kOrderOpen)});
  return pushed;
}

}  // namespace

namespace {

// Orders with the totals that the shop keeps of their rows; a WHERE and an ORDER BY follow.
constexpr const char* kSummaries =
    "SELECT o.name, o.state, t.done, t.failed, t.under_way, t.to_do "
    "FROM ktx37.orders o JOIN ktx37.order_totals t ON t.order_id = o.id ";

// Counts arrive as 64-bit numbers and are narrowed to int; columns 2 to 5 are done, failed, under
// way and to do, in the struct's order.
OrderSummary summary_of(const pg::Result& result, int r) {
  const auto count = [&](int column) { return static_cast<int>(result.number(r, column)); };
  return {result.text(r, 0), result.text(r, 1), count(2), count(3), count(4), count(5)};
}

}  // namespace

std::vector<OrderSummary> list_orders(pg::Connection& db) {
  // The totals come from order_totals, so listing costs one result row per order instead of a
  // count over all rows.
  const pg::Result result = db.exec(std::string(kSummaries) + "ORDER BY o.name");
  std::vector<OrderSummary> orders;
  orders.reserve(static_cast<std::size_t>(result.rows()));
  for (int r = 0; r < result.rows(); ++r) orders.push_back(summary_of(result, r));
  return orders;
}

std::optional<OrderSummary> order_summary(pg::Connection& db, const std::string& name) {
  const pg::Result result = db.exec(std::string(kSummaries) + "WHERE o.name = $1", {pg::text(name)});
  if (result.rows() == 0) return std::nullopt;
  return summary_of(result, 0);
}

std::optional<ShopOrder> load_order(pg::Connection& db, const std::string& name) {
  const pg::Result head = db.exec(
      "SELECT id, name, created, source, template, extra_columns::text, state FROM ktx37.orders WHERE name = $1",
      {pg::text(name)});
  if (head.rows() == 0) return std::nullopt;
  ShopOrder order;
  order.id = head.number(0, 0);
  order.job.name = head.text(0, 1);
  order.job.created = head.text(0, 2);
  order.job.source = head.text(0, 3);
  // A null template gives an empty Table.
  order.job.template_table = image_of(head, 0, 4).value_or(Table{});
  order.job.extra_columns = texts_of_json(head.text(0, 5));
  order.state = head.text(0, 6);
  const pg::Result rows =
      db.exec("SELECT " + std::string(kColumns) + " FROM ktx37.rows WHERE order_id = $1 ORDER BY row_no",
              {pg::number(order.id)});
  order.job.rows.reserve(static_cast<std::size_t>(rows.rows()));
  order.benches.reserve(static_cast<std::size_t>(rows.rows()));
  for (int r = 0; r < rows.rows(); ++r) {
    // Rows must be numbered 1 to N without a gap: with rows 1, 2 and 4, the third read finds
    // row_no 4 against r + 1 = 3, and the whole load throws.
    if (rows.number(r, 0) != r + 1) throw ShopError(fill_message(kShopRowsNotNumbered, {name}));
    order.job.rows.push_back(row_of(rows, r));
    // Column 17 is the bench; a null bench gives "", so benches keeps exactly one entry per row.
    order.benches.push_back(rows.is_null(r, 17) ? std::string() : rows.text(r, 17));
  }
  return order;
}

void refuse_taken_name(pg::Connection& db, const std::string& name) {
  // An order of that name in any state counts as taken.
  if (order_head(db, name, Lock::None))
    throw ShopError("The shop holds an order named " + name + " already: give this one another name with --name.");
}

std::vector<CapcodeAt> job_capcodes(const Job& job) {
  std::vector<CapcodeAt> capcodes;
  capcodes.reserve(job.rows.size());
  for (const JobRow& row : job.rows)
    if (row.capcodes[0]) capcodes.push_back({row.line, *row.capcodes[0]});
  return capcodes;
}

std::vector<OrderProblem> capcode_clashes(pg::Connection& db, const std::vector<CapcodeAt>& capcodes,
                                          std::optional<std::int64_t> other_than) {
  std::vector<OrderProblem> problems;
  if (capcodes.empty()) return problems;
  std::vector<std::int64_t> numbers;
  std::map<std::uint32_t, int> line_of;
  for (const CapcodeAt& c : capcodes) {
    numbers.push_back(c.capcode);
    // emplace keeps the first line of a capcode listed twice, so every clash of that capcode is
    // reported at the first of its lines.
    line_of.emplace(c.capcode, c.line);
  }
  // Without other_than the parameter is NULL, and IS DISTINCT FROM NULL holds for every row, so
  // all orders are searched; with an id, that order's own rows drop out. Clashes come in order id,
  // then row number.
  const pg::Result clashes = db.exec(
      "SELECT r.capcode1, o.name, r.row_no, r.state, r.attempts, left(r.started, 10), r.bench "
      "FROM ktx37.rows r JOIN ktx37.orders o ON o.id = r.order_id "
      "WHERE r.capcode1 = ANY($1::integer[]) AND r.order_id IS DISTINCT FROM $2 ORDER BY o.id, r.row_no",
      {pg::integers(numbers), other_than ? pg::number(*other_than) : pg::Param()});
  for (int r = 0; r < clashes.rows(); ++r) {
    const auto capcode = static_cast<std::uint32_t>(clashes.number(r, 0));
    const std::string where = "row " + clashes.text(r, 2) + " of " + order_label(clashes.text(r, 1));
    const std::string state = clashes.text(r, 3);
    std::string text = "capcode 1 " + capcode_text(capcode);
    // Three cases by state: under way names the bench; done, or tried at least once, counts as
    // given on the date taken from started's first 10 characters; anything else is another order's
    // row not yet programmed. A row to do with 2 attempts takes the second case.
    if (state == state_name(RowState::UnderWay))
      text += " is being given to a pager as " + where + " (under way on bench " + clashes.text(r, 6) + ")";
    else if (state == state_name(RowState::Done) || clashes.number(r, 4) > 0)
      text += " was given to a pager as " + where + " on " + clashes.text(r, 5) + " (shop register)";
    else
      text += " is also " + where + " in the shop, not programmed yet";
    // Each clash is a NeedsConfirmation problem of kind Reused, which push_order lets through when
    // allow_reused is set.
    problems.push_back({line_of[capcode], ProblemKind::NeedsConfirmation, Confirmation::Reused, text});
  }
  // A stable sort by line keeps the database's order among the clashes of one line.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const OrderProblem& a, const OrderProblem& b) { return a.line < b.line; });
  return problems;
}

Pushed push_order(pg::Connection& db, const Job& job, const PushOptions& options) {
  // An empty name is refused before any transaction opens.
  if (job.name.empty()) throw ShopError("An order in the shop needs a name.");
  pg::Transaction transaction(db);
  // One order comes in at a time, so that the clashes found are those that the rows meet.
  db.exec("SELECT pg_advisory_xact_lock($1, $2)", {pg::number(kShopLockClass), pg::number(kOrdersLock)});
  Pushed pushed;
  // An existing order row is locked FOR UPDATE, so a concurrent pull or push of the same name
  // waits for this one.
  if (const auto head = order_head(db, job.name, Lock::Update)) {
    // An order of this name that is not pulled makes refuse_taken_name throw, because it exists;
    // only a pulled order goes on to be brought back.
    if (head->state != kOrderPulled) refuse_taken_name(db, job.name);
    hold_against_claims(db, head->id);
    pushed = bring_back(db, job, *head, options);
    transaction.commit();
    return pushed;
  }
  // Clashes are sought only for a new order; the shop-wide lock means no other push adds a
  // clashing row before this one commits.
  pushed.problems = capcode_clashes(db, job_capcodes(job));
  // When the problems block the job, it returns with pushed false and the problems, before any
  // insert and without a commit.
  if (blocks_job(pushed.problems, {options.allow_reused, true})) return pushed;
  const std::set<std::uint32_t> confirmed = clashing(pushed.problems, job);

  // RETURNING id gives the new order's key for its rows, register entries and history lines.
  const std::int64_t id =
      db.exec(
            "INSERT INTO ktx37.orders (name, created, source, template, extra_columns, pushed_by) "
            "VALUES ($1, $2, $3, $4::bytea, $5::jsonb, $6) RETURNING id",
            {pg::text(job.name), pg::text(job.created), pg::text(job.source), pg::bytes(job.template_table),
             pg::text(json_texts(job.extra_columns)), pg::text(options.bench)})
          .number(0, 0);
  pg::CopyRows rows;
  std::vector<std::size_t> began;
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    const JobRow& row = job.rows[i];
    const bool holds = row.state != RowState::ToDo;
    // Rows keep the file's states; a row's capcode is stored as confirmed when it is among the
    // clashes that allow_reused let through.
    add_row(rows, id, static_cast<int>(i + 1), row, holds ? std::optional(bench_of(options, row)) : std::nullopt,
            confirmed.contains(*row.capcodes[0]));
    if (write_began(row)) began.push_back(i);
  }
  db.copy_in("COPY ktx37.rows (" + std::string(kCopyColumns) + ") FROM STDIN", rows.data());
  step(options, push_step::kRows);
  register_given(db, id, job, began, options);
  // The same index list serves as copies and writes, because add_history keeps only rows with a
  // copy, and only done rows with an image.
  add_history(db, id, job, began, began, options);
  step(options, push_step::kRegister);
  transaction.commit();
  // pushed becomes true only after the commit has gone through.
  pushed.pushed = true;
  return pushed;
}

Pulled pull_order(pg::Connection& db, const std::string& name, const std::filesystem::path& file) {
  pg::Transaction transaction(db);
  // The FOR UPDATE lock and the claim lock together keep any bench from claiming a row between the
  // under-way check and the state change.
  const OrderHead head = order_or_refuse(db, name, Lock::Update);
  hold_against_claims(db, head.id);
  const pg::Result under_way = db.exec(
      "SELECT row_no, bench, started FROM ktx37.rows WHERE order_id = $1 AND state = 'under way' ORDER BY row_no",
      {pg::number(head.id)});
  if (under_way.rows() > 0) {
    std::string rows;
    for (int r = 0; r < under_way.rows(); ++r)
      rows += (r ? "; " : "") +
              ("row " + under_way.text(r, 0) + " on bench " + under_way.text(r, 1) + " since " + under_way.text(r, 2));
    throw ShopError("Order " + name + " has rows under way (" + rows +
                    "): each is settled by its bench's next run, or handed back with 'ktx37ctl job release'; pull "
                    "the order after that.");
  }
  // Read inside the same locked transaction, so the file gets exactly the rows checked above.
  const auto order = load_order(db, name);
  // The file is written before the state changes; a failed save throws before anything is
  // committed, so the order stays as it was.
  if (const std::string error = save_job_file(file, order->job); !error.empty()) throw ShopError(error);
  // pulled_before carries the earlier pull's time only when the order was already pulled; pulling
  // it again is allowed and marks it anew.
  Pulled pulled{order->job.rows.size(), head.state == kOrderPulled ? head.state_since : std::string()};
  try {
    db.exec("UPDATE ktx37.orders SET state = $2, state_since = now() WHERE id = $1",
            {pg::number(head.id), pg::text(kOrderPulled)});
    transaction.commit();
  } catch (...) {
    // The order stays open in the shop: no job file of it may run beside it.
    std::error_code ignored;
    // Removal errors are ignored, so that the database's own error is what gets rethrown.
    std::filesystem::remove(file, ignored);
    throw;
  }
  return pulled;
}

Released release_row(pg::Connection& db, const std::string& name, int row) {
  pg::Transaction transaction(db);
  // FOR SHARE keeps the order from being pulled or pushed back meanwhile, while other releases of
  // the same order can still read it.
  const OrderHead head = order_or_refuse(db, name, Lock::Share);
  // The row is locked FOR UPDATE, so its state cannot change between this check and the update
  // below.
  const pg::Result held =
      db.exec("SELECT state, bench, started, capcode1 FROM ktx37.rows WHERE order_id = $1 AND row_no = $2 FOR UPDATE",
              {pg::number(head.id), pg::number(row)});
  const std::string where = "Row " + std::to_string(row) + " of order " + name;
  if (held.rows() == 0) throw ShopError("Order " + name + " has no row " + std::to_string(row) + ".");
  if (held.text(0, 0) != state_name(RowState::UnderWay))
    throw ShopError(where + " is " + held.text(0, 0) + ": only a row under way on a bench is released.");
  Released released{row, static_cast<std::uint32_t>(held.number(0, 3)), held.text(0, 1), held.text(0, 2)};
  // A bench that runs holds its lock for as long as it runs: its row is its own to settle.
  const bool running =
      !db.exec("SELECT pg_try_advisory_lock($1, hashtext($2))", {pg::number(kBenchLockClass), pg::text(released.bench)})
           .boolean(0, 0);
  if (running)
    throw ShopError(where + " is under way on bench " + released.bench +
                    ", which is running: its next press settles it. Release it only after that run has ended.");
  // A session-level lock outlives the transaction, so the one just taken is dropped at once;
  // otherwise this connection would keep the bench from starting.
  db.exec("SELECT pg_advisory_unlock($1, hashtext($2))", {pg::number(kBenchLockClass), pg::text(released.bench)});
  // The row returns to to do with no bench; the register is not touched here.
  db.exec("UPDATE ktx37.rows SET state = 'to do', bench = NULL, reason = $3 WHERE order_id = $1 AND row_no = $2",
          {pg::number(head.id), pg::number(row),
           pg::text("released from bench " + released.bench + ": its pager may hold capcode " +
                    capcode_text(released.capcode))});
  transaction.commit();
  return released;
}

}  // namespace ktx37
