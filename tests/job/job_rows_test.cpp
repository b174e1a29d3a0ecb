// Which row a press takes next, and the order's totals, over rows in every state: the one count
// that job status, the delivery list and the job window show.

#include <gtest/gtest.h>

#include "job/job.h"

namespace ktx37 {
namespace {

JobRow row(RowState state, std::string reason = {}) {
  JobRow r;
  r.state = state;
  r.reason = std::move(reason);
  return r;
}

struct Case {
  const char* what;
  std::vector<JobRow> rows;
  std::optional<std::size_t> next;
  int done, failed, to_do;
};

TEST(JobRows, NextRowAndTotals) {
  const RowState T = RowState::ToDo, U = RowState::UnderWay, D = RowState::Done;
  const Case cases[] = {
      {"empty job", {}, std::nullopt, 0, 0, 0},
      {"all to do: the first", {row(T), row(T)}, 0, 0, 0, 2},
      {"done rows are passed", {row(D), row(D), row(T)}, 2, 2, 0, 1},
      {"a failed row is tried again before later ones", {row(D), row(T, "Read Error !"), row(T)}, 1, 1, 1, 1},
      {"a row under way is settled first", {row(T), row(D), row(U)}, 2, 1, 0, 2},
      {"a row under way whose pager is missing counts as failed",
       {row(U, "Put back the pager that was being programmed as row 1: it may hold capcode 0001000."), row(T)},
       0,
       0,
       1,
       1},
      {"all done: none", {row(D), row(D)}, std::nullopt, 2, 0, 0},
  };
  for (const Case& c : cases) {
    Job job;
    job.rows = c.rows;
    EXPECT_EQ(next_row_to_press(job), c.next) << c.what;
    const JobTotals totals = job_totals(job);
    EXPECT_EQ(totals.done, c.done) << c.what;
    EXPECT_EQ(totals.failed, c.failed) << c.what;
    EXPECT_EQ(totals.to_do, c.to_do) << c.what;
  }
}

}  // namespace
}  // namespace ktx37
