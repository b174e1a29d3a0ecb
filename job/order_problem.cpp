/*
 * Decides whether an order's problems stop its job, and puts a problem's line or plan place in
 * front of its text for the operator.
 */
#include "job/order_problem.h"

#include <algorithm>

#include "job/job_messages.h"

namespace ktx37 {

bool blocks_job(const std::vector<OrderProblem>& problems, Confirmed confirmed) {
  return std::any_of(problems.begin(), problems.end(), [confirmed](const OrderProblem& p) {
    if (p.kind == ProblemKind::Error) return true;
    if (p.kind != ProblemKind::NeedsConfirmation) return false;
    // Any confirmation other than Reused, None included, is lifted only by idle_codeword.
    return p.confirmation == Confirmation::Reused ? !confirmed.reused : !confirmed.idle_codeword;
  });
}

std::string problem_line_text(const OrderProblem& problem, bool in_plan) {
  if (problem.line <= 0) return problem.text;
  return fill_message(in_plan ? kProblemOfPager : kProblemOnLine, {std::to_string(problem.line), problem.text});
}

}  // namespace ktx37
