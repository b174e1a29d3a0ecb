/*
 * Builds a job from either a checked order list or a plan. job_of moves the head's name, creation
 * time, source and template table into a fresh job, and each entry point then fills the rows. List
 * rows keep their line, name and extra cells, with capcode cells parsed by capcode_number. Plan
 * rows are numbered from 1 and carry capcode 1 only.
 */
#include "job/make_job.h"

#include "pager/capcode.h"

namespace ktx37 {

namespace {

Job job_of(JobHead head) {
  Job job;
  job.name = std::move(head.name);
  job.created = std::move(head.created);
  job.source = std::move(head.source);
  job.template_table = head.template_table;
  return job;
}

}  // namespace

std::string plan_source(const Plan& plan) {
  return "plan " + std::to_string(plan.first) + " +" + std::to_string(plan.step) + " x" + std::to_string(plan.count);
}

Job job_from_list(OrderList list, JobHead head) {
  Job job = job_of(std::move(head));
  job.extra_columns = std::move(list.extra_columns);
  job.rows.reserve(list.rows.size());
  for (OrderListRow& from : list.rows) {
    JobRow row;
    row.line = from.line;
    row.name = std::move(from.name);
    for (std::size_t slot = 0; slot < from.capcodes.size(); ++slot) {
      const auto number = capcode_number(from.capcodes[slot]);
      // A cell that is not a number, or is above kCapcodeMax, leaves the slot as the default
      // JobRow has it; check_list reports such cells as errors.
      if (number && *number <= kCapcodeMax) row.capcodes[slot] = std::uint32_t(*number);
    }
    row.extra = std::move(from.extra);
    job.rows.push_back(std::move(row));
  }
  return job;
}

Job job_from_plan(const Plan& plan, JobHead head) {
  Job job = job_of(std::move(head));
  const std::vector<std::uint32_t> capcodes = plan_capcodes(plan);
  job.rows.resize(capcodes.size());
  for (std::size_t i = 0; i < capcodes.size(); ++i) {
    job.rows[i].line = int(i + 1);
    job.rows[i].capcodes[0] = capcodes[i];
  }
  return job;
}

}  // namespace ktx37
