#pragma once
// A problem found in an order before a job is made from it, for the operator to read: each
// names its line in the list (or its place in a plan), so that all can be fixed in one go.

#include <string>
#include <vector>

namespace ktx37 {

enum class ProblemKind {
  Error,              // the job is not made
  NeedsConfirmation,  // the job is made only when the operator confirms (see Confirmation)
  Warning,            // told; the job is made
};

// What the operator confirms to lift a NeedsConfirmation problem.
enum class Confirmation {
  None,
  Reused,        // a capcode 1 that the programming record shows as written OK before
  IdleCodeword,  // a capcode whose address codeword is the idle codeword
};

struct OrderProblem {
  int line = 0;  // its line in the list (the header is line 1) or place in a plan; 0: the whole
  ProblemKind kind = ProblemKind::Error;
  Confirmation confirmation = Confirmation::None;
  std::string text;  // without the line: "capcode 1 \"12a\" is not a number"
};

// What the operator has confirmed.
struct Confirmed {
  bool reused = false;
  bool idle_codeword = false;
};

// True when a problem stops the job: an error, or a confirmation not given.
bool blocks_job(const std::vector<OrderProblem>& problems, Confirmed confirmed);

// "Line 7: " + text (or "Place 7 of the plan: ", or the text alone for line 0).
std::string problem_line_text(const OrderProblem& problem, bool in_plan = false);

}  // namespace ktx37
