#pragma once
// Orders in the shop: put in from a job file or made there, read whole, pulled back into a job
// file, and a row under way handed back once its pager is found. Each operation is one
// transaction: it happens whole or not at all.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.h"
#include "job/order_problem.h"
#include "job/shop/pg.h"

namespace ktx37 {

// The order's state in the shop: open (its benches run it) or pulled (into a job file, which
// runs it until it is pushed back).
inline constexpr std::string_view kOrderOpen = "open";
inline constexpr std::string_view kOrderPulled = "pulled";

// An order as the shop holds it.
struct ShopOrder {
  std::int64_t id = 0;
  Job job;
  std::string state;
  std::vector<std::string> benches;  // per row: the bench that holds it under way or did it, or ""
};

// An order in the shop's list: its rows counted done, failed (not done, with a reason), under
// way (on a bench, without a reason) and to do (the rest).
struct OrderSummary {
  std::string name;
  std::string state;
  int done = 0;
  int failed = 0;
  int under_way = 0;
  int to_do = 0;
};

// Every order of the shop, by name, with the totals that the shop keeps (its rows are not
// counted again).
std::vector<OrderSummary> list_orders(pg::Connection& db);
// The order named `name` as list_orders gives it, one row read whatever the order's size;
// nullopt when the shop has none.
std::optional<OrderSummary> order_summary(pg::Connection& db, const std::string& name);

// The order named `name`; nullopt when the shop has none.
std::optional<ShopOrder> load_order(pg::Connection& db, const std::string& name);

// Throws ShopError when the shop holds an order named `name` already.
void refuse_taken_name(pg::Connection& db, const std::string& name);

// A 1st capcode of an order that is being made, with its line (or place in a plan).
struct CapcodeAt {
  int line = 0;
  std::uint32_t capcode = 0;
};

// Every row of another order in the shop that has one of these as capcode 1, each a problem
// that --allow-reused lifts: a capcode given to a pager (the register), or one that another
// order is still to give. `other_than` leaves out an order's own rows.
std::vector<OrderProblem> capcode_clashes(pg::Connection& db, const std::vector<CapcodeAt>& capcodes,
                                          std::optional<std::int64_t> other_than = std::nullopt);

// The 1st capcodes of a job's rows, at their lines.
std::vector<CapcodeAt> job_capcodes(const Job& job);

struct PushOptions {
  // The bench that ran the job file: it holds the rows left under way and did those done. With
  // `bench_with_port`, each row's is the bench and the row's port, "shop-pc:/dev/ttyUSB0", as a
  // run on that PC and board names itself by default.
  std::string bench;
  bool bench_with_port = false;
  bool allow_reused = false;                 // the operator confirmed the capcodes given before
  std::function<void(std::string_view)> at;  // called after each step; may throw (a test's seam)
};

struct Pushed {
  bool pushed = false;                 // the order is in the shop
  bool returned = false;               // it was a pulled order that came back with its job file's states
  std::vector<OrderProblem> problems;  // the clashes, told also when confirmed
};

// Puts a job's order into the shop under job.name, its rows with their states: the capcodes of
// rows whose write started go into the register, their copies and writes into the history. Not
// pushed while a clash is not confirmed (see `problems`). A job of a pulled order with the same
// rows brings that order back. Throws ShopError for a name taken, pg::Error.
Pushed push_order(pg::Connection& db, const Job& job, const PushOptions& options);

// Steps of push_order, for PushOptions::at.
namespace push_step {
inline constexpr std::string_view kRows = "rows";
inline constexpr std::string_view kRegister = "register";
}  // namespace push_step

struct Pulled {
  std::size_t rows = 0;
  std::string pulled_before;  // when it had been pulled already, "" when not
};

// Writes the order to the job file `file` and marks it pulled: the shop's benches leave it until
// the file is pushed back. Refused while a row is under way on a bench. The file is removed
// again when the order cannot be marked. Throws ShopError, pg::Error.
Pulled pull_order(pg::Connection& db, const std::string& name, const std::filesystem::path& file);

struct Released {
  int row = 0;
  std::uint32_t capcode = 0;
  std::string bench;  // who held it
  std::string since;  // when its write started
};

// Hands row `row` (from 1), under way on a bench, back: it is to do again, with a reason that
// says its pager may hold the capcode. The register keeps the capcode for this row. Refused for
// a row that is not under way, and while the bench that holds it runs. Throws ShopError, pg::Error.
Released release_row(pg::Connection& db, const std::string& name, int row);

}  // namespace ktx37
