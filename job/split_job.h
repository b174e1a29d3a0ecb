#pragma once
// An order shared between benches: the rows left to do split into parts, one job per bench.
//
// The rows to do (failed ones included) go to the parts in blocks of neighbouring rows, as even
// as the count allows, so that each bench gets a run of the list. The rows already done go with
// part 1, so that the parts together hold every row of the order exactly once and their
// delivery lists add up to the order's. Every row keeps its line, state and history.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.h"

namespace ktx37 {

struct SplitJob {
  std::vector<Job> parts;  // part k is named "NAME-k"
  std::string error;       // why the job cannot be split, ready to show; then no parts
};

// Refused for fewer than 2 parts, more parts than rows to do, while a row is under way (its
// pager is on one bench's board: a run there settles it first), and for a job split or pushed
// before.
SplitJob split_job(const Job& job, int parts);

// Why a job that was split is not run, or split again: "it was split into ward3-1.ktxjob and
// ward3-2.ktxjob on 2026-12-13 at 10:42: run the parts instead". Empty for a job that was not.
std::string split_refusal(const Job& job);

// "ward3-1.ktxjob and ward3-2.ktxjob on 2026-12-13 at 10:42": what a split job was split into.
std::string split_text(const JobSplit& split);

// Why a job that was pushed into the shop is not run, split or pushed again: "it was pushed as
// order ward3 into the shop postgresql://host/shop on 2026-12-14 at 01:50: run the order from the
// shop instead". Empty for a job that was not.
std::string pushed_refusal(const Job& job);

// "order ward3 in the shop postgresql://host/shop on 2026-12-14 at 01:50"
std::string pushed_text(const JobPushed& pushed);

// Why a job file is not run: it was split, or pushed into the shop. Empty when it may be run.
std::string run_refusal(const Job& job);

// How a job file is saved: save_job_file, or a test's stand-in.
using SaveJob = std::function<std::string(const std::filesystem::path&, const Job&)>;

// Saves the parts of `split` at `part_paths`, then marks `job` (the job file at `job_path`) as
// split into them at `time`: the job is never marked without its parts, and no part is left
// beside a job that is not marked (both could be run). When a save fails, the parts saved are
// removed again and the reason is returned; empty on success.
std::string save_split(const Job& job, const std::filesystem::path& job_path, const SplitJob& split,
                       const std::vector<std::filesystem::path>& part_paths, const std::string& time,
                       const SaveJob& save);

// The file name of part `part`: "orders/ward3-2.ktxjob" for part 2 of "orders/ward3.ktxjob".
std::string part_file_name(std::string_view job_file, int part);

}  // namespace ktx37
