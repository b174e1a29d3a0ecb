#pragma once
// The checks of an order before a job is made from it. Every problem is listed at once, each
// with its line, so that the operator fixes the list in one go; nothing is written while an
// error or an unconfirmed problem remains (blocks_job).
//
// The 1st capcode is the pager's own address and must be unique; the 2nd to 4th are often group
// or all-call capcodes that every pager of an order shares, so they may repeat.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "job/order_list.h"
#include "job/order_problem.h"
#include "production/written_capcodes.h"
#include "table/table.h"

namespace ktx37 {

// Capcodes from a first one in steps (8 keeps every pager in one frame).
struct Plan {
  std::int64_t first = 0;
  std::int64_t step = 1;
  std::int64_t count = 0;
};

// A capcode cell: decimal digits, leading zeros allowed; nullopt when it is not a number.
std::optional<std::int64_t> capcode_number(std::string_view cell);

// The list's own problems, then every capcode problem, in line order. `written`, when given,
// tells which 1st capcodes the programming record shows as written OK before.
std::vector<OrderProblem> check_list(const OrderList& list, const Table& template_table,
                                     const WrittenCapcodes* written);

// The plan's problems; a capcode whose address codeword is the idle codeword is skipped with a
// warning (the plan still gives `count` pagers), so the plan may reach further than count x step.
std::vector<OrderProblem> check_plan(const Plan& plan, const Table& template_table, const WrittenCapcodes* written);

// The 1st capcodes that a plan gives, idle-codeword ones skipped; empty when the plan is
// refused by check_plan for its numbers.
std::vector<std::uint32_t> plan_capcodes(const Plan& plan);

}  // namespace ktx37
