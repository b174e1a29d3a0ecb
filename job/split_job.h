#pragma once
// An order shared between benches: the rows left to do split into parts, one job per bench.
//
// The rows to do (failed ones included) go to the parts in blocks of neighbouring rows, as even
// as the count allows, so that each bench gets a run of the list. The rows already done go with
// part 1, so that the parts together hold every row of the order exactly once and their
// delivery lists add up to the order's. Every row keeps its line, state and history.

#include <string>
#include <string_view>
#include <vector>

#include "job/job.h"

namespace ktx37 {

struct SplitJob {
  std::vector<Job> parts;  // part k is named "NAME-k"
  std::string error;       // why the job cannot be split, ready to show; then no parts
};

// Refused for fewer than 2 parts, more parts than rows to do, and while a row is under way (its
// pager is on one bench's board: a run there settles it first).
SplitJob split_job(const Job& job, int parts);

// The file name of part `part`: "orders/ward3-2.ktxjob" for part 2 of "orders/ward3.ktxjob".
std::string part_file_name(std::string_view job_file, int part);

}  // namespace ktx37
