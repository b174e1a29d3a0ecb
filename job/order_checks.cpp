/*
 * Checks an order, given as a list or as a plan, before a job is made from it, and collects every
 * problem rather than stopping at the first. check_list walks each row's four capcode cells,
 * parsing them with capcode_number and checking their range. A 1st capcode must be unique and
 * needs confirmation when it is an idle-codeword capcode or was written before. Capcodes 2 to 4,
 * together with the template's, go into a map that the 1st capcodes are checked against
 * afterwards. check_plan and plan_capcodes step through the same plan sequence, so a plan job gets
 * the capcodes that check_plan judged.
 */
#include "job/order_checks.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "job/job.h"
#include "job/job_messages.h"
#include "pager/capcode.h"
#include "table/fields.h"

namespace ktx37 {

namespace {

constexpr std::size_t kMaxDigits = 12;  // more than any capcode; longer numbers are out of range anyway

OrderProblem problem(int line, ProblemKind kind, std::string text, Confirmation confirmation = Confirmation::None) {
  return {line, kind, confirmation, std::move(text)};
}

// Slots are counted from 0 in the code and from 1 in messages.
std::string slot_number(int slot) { return std::to_string(slot + 1); }

bool in_pager_range(std::int64_t capcode) { return capcode >= kPagerCapcodeMin && capcode <= kCapcodeMax; }

std::string idle_text(const char* text, int slot, std::int64_t capcode) {
  return fill_message(text, {slot_number(slot), capcode_text(std::uint32_t(capcode))});
}

// Gives no problem without a programming record, or when the record has no date for this capcode.
std::optional<OrderProblem> reused_problem(int line, std::uint32_t capcode, const WrittenCapcodes* written) {
  if (!written) return std::nullopt;
  const auto date = written->written_on(capcode);
  if (!date) return std::nullopt;
  return problem(line, ProblemKind::NeedsConfirmation, fill_message(kProblemReused, {capcode_text(capcode), *date}),
                 Confirmation::Reused);
}

// The 2nd to 4th capcodes that pagers of the order share, with where each comes from.
using SharedCapcodes = std::unordered_map<std::uint32_t, std::pair<int, std::string>>;  // capcode -> line, where

void add_template_shared(SharedCapcodes& shared, const Table& table, const std::array<bool, kCapcodeSlots>& kept) {
  for (int slot = 1; slot < kCapcodeSlots; ++slot)
    if (kept[std::size_t(slot)] && capcode_enabled(table, slot))
      shared.try_emplace(read_capcode(table, slot), 0, fill_message(kSharedOfTemplate, {slot_number(slot)}));
}

void warn_shared(std::vector<OrderProblem>& problems, const SharedCapcodes& shared, int line, std::uint32_t capcode) {
  const auto it = shared.find(capcode);
  if (it == shared.end() || it->second.first == line) return;
  problems.push_back(
      problem(line, ProblemKind::Warning, fill_message(kProblemShared, {capcode_text(capcode), it->second.second})));
}

}  // namespace

std::optional<std::int64_t> capcode_number(std::string_view cell) {
  if (cell.empty() || !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  while (cell.size() > 1 && cell.front() == '0') cell.remove_prefix(1);
  // Longer digit strings could overflow std::stoll, which throws. Any such number is above the
  // maximum anyway, so kCapcodeMax + 1 makes the caller report it as out of range.
  if (cell.size() > kMaxDigits) return kCapcodeMax + 1;
  return std::stoll(std::string(cell));
}

std::vector<OrderProblem> check_list(const OrderList& list, const Table& template_table,
                                     const WrittenCapcodes* written) {
  // The list's own reading problems come first, and the stable sort keeps them ahead of capcode
  // problems on the same line.
  std::vector<OrderProblem> problems = list.problems;
  std::unordered_map<std::uint32_t, int> first_line;  // capcode 1 -> the line that gives it first
  std::vector<std::pair<int, std::uint32_t>> firsts;  // line, capcode 1 of each row that has a good one
  SharedCapcodes shared;
  std::array<bool, kCapcodeSlots> kept{};  // a row leaves the slot to the template

  for (const OrderListRow& row : list.rows) {
    for (int slot = 0; slot < kCapcodeSlots; ++slot) {
      const std::string& cell = row.capcodes[std::size_t(slot)];
      // Only an empty 1st capcode is an error; an empty 2nd to 4th cell hands that slot to the
      // template.
      if (cell.empty()) {
        kept[std::size_t(slot)] = true;
        if (slot == 0) problems.push_back(problem(row.line, ProblemKind::Error, kProblemNoCapcode));
        continue;
      }
      const auto number = capcode_number(cell);
      if (!number) {
        problems.push_back(
            problem(row.line, ProblemKind::Error, fill_message(kProblemNotNumber, {slot_number(slot), cell})));
        continue;
      }
      if (!in_pager_range(*number)) {
        problems.push_back(problem(
            row.line, ProblemKind::Error,
            fill_message(kProblemOutside,
                         {slot_number(slot), cell, std::to_string(kPagerCapcodeMin), std::to_string(kCapcodeMax)})));
        continue;
      }
      const auto capcode = std::uint32_t(*number);
      // No continue here: an idle-codeword capcode only needs confirmation and is checked further
      // like any other capcode.
      if (is_idle_codeword_capcode(capcode))
        problems.push_back(problem(row.line, ProblemKind::NeedsConfirmation, idle_text(kProblemIdle, slot, capcode),
                                   Confirmation::IdleCodeword));
      // Capcodes 2 to 4 may repeat; the first row that gives one is recorded as its source.
      if (slot > 0) {
        shared.try_emplace(capcode, row.line,
                           fill_message(kSharedOnLine, {slot_number(slot), std::to_string(row.line)}));
        continue;
      }
      // A repeated 1st capcode names the line that gave it first, and it skips the reuse and
      // shared checks.
      const auto [it, first] = first_line.try_emplace(capcode, row.line);
      if (!first) {
        problems.push_back(problem(row.line, ProblemKind::Error,
                                   fill_message(kProblemTwice, {capcode_text(capcode), std::to_string(it->second)})));
        continue;
      }
      firsts.emplace_back(row.line, capcode);
      if (auto reused = reused_problem(row.line, capcode, written)) problems.push_back(std::move(*reused));
    }
  }
  // The shared checks run only after every row, because a row's 1st capcode may match a later
  // row's 2nd capcode.
  add_template_shared(shared, template_table, kept);
  for (const auto& [line, capcode] : firsts) warn_shared(problems, shared, line, capcode);

  std::stable_sort(problems.begin(), problems.end(),
                   [](const OrderProblem& a, const OrderProblem& b) { return a.line < b.line; });
  return problems;
}

namespace {

// The plan's numbers that are refused before any capcode is worked out. Within them every sum
// below stays far from overflow: a capcode and a step are both at most 2097151.
std::vector<OrderProblem> plan_number_problems(const Plan& plan) {
  std::vector<OrderProblem> problems;
  if (!in_pager_range(plan.first))
    problems.push_back(problem(
        0, ProblemKind::Error,
        fill_message(kProblemFirstOutside,
                     {std::to_string(plan.first), std::to_string(kPagerCapcodeMin), std::to_string(kCapcodeMax)})));
  if (plan.step < 1) problems.push_back(problem(0, ProblemKind::Error, kProblemStepTooSmall));
  if (plan.step > kCapcodeMax)
    problems.push_back(
        problem(0, ProblemKind::Error,
                fill_message(kProblemStepTooLarge, {std::to_string(plan.step), std::to_string(kCapcodeMax)})));
  if (plan.count < 1) problems.push_back(problem(0, ProblemKind::Error, kProblemCountTooSmall));
  return problems;
}

}  // namespace

std::vector<std::uint32_t> plan_capcodes(const Plan& plan) {
  std::vector<std::uint32_t> capcodes;
  if (!plan_number_problems(plan).empty()) return capcodes;
  // Idle-codeword capcodes do not count towards plan.count, so the loop may step past count ×
  // step. For example, first 1000, step 8, count 3 gives 1000, 1008 and 1016 unless one of them is
  // skipped, and then 1024 follows.
  for (std::int64_t capcode = plan.first; std::int64_t(capcodes.size()) < plan.count; capcode += plan.step) {
    // Running past kCapcodeMax gives no capcodes at all rather than a short plan, matching
    // check_plan's error.
    if (capcode > kCapcodeMax) return {};
    if (!is_idle_codeword_capcode(capcode)) capcodes.push_back(std::uint32_t(capcode));
  }
  return capcodes;
}

std::vector<OrderProblem> check_plan(const Plan& plan, const Table& template_table, const WrittenCapcodes* written) {
  std::vector<OrderProblem> problems = plan_number_problems(plan);
  if (!problems.empty()) return problems;

  SharedCapcodes shared;
  // A plan sets capcode 1 only, so every enabled template slot from 2 to 4 is shared by every
  // pager.
  add_template_shared(shared, template_table, {true, true, true, true});
  int place = 0;  // the pager of the plan that a capcode goes to
  for (std::int64_t capcode = plan.first; place < plan.count; capcode += plan.step) {
    // The error names the pager that would have received the capcode and stops the check.
    if (capcode > kCapcodeMax) {
      problems.push_back(problem(0, ProblemKind::Error,
                                 fill_message(kProblemPastEnd, {std::to_string(kCapcodeMax), std::to_string(place + 1),
                                                                std::to_string(capcode)})));
      return problems;
    }
    // The warning goes to the pager that the capcode would have reached; place is not advanced, so
    // the next capcode goes to that pager.
    if (is_idle_codeword_capcode(capcode)) {
      problems.push_back(problem(place + 1, ProblemKind::Warning, idle_text(kProblemIdleSkipped, 0, capcode)));
      continue;
    }
    ++place;
    // In plan problems, a line is a pager number from 1 to count.
    if (auto reused = reused_problem(place, std::uint32_t(capcode), written)) problems.push_back(std::move(*reused));
    warn_shared(problems, shared, place, std::uint32_t(capcode));
  }
  return problems;
}

}  // namespace ktx37
