#pragma once
// A job made from a checked list or plan and the order's template table.

#include <string>

#include "job/job.h"
#include "job/order_checks.h"
#include "job/order_list.h"

namespace ktx37 {

// What a job is made with besides its rows.
struct JobHead {
  std::string name;     // the order's name
  std::string created;  // ISO 8601 with offset
  std::string source;   // "list orders/hospital.csv", "plan 1000 +8 x20"
  Table template_table{};
};

// "plan 1000 +8 x20".
std::string plan_source(const Plan& plan);

// One row per list row, in list order, with its line, name, given capcodes and other columns.
// Call only when check_list found no error (a cell that is not a capcode is left empty).
Job job_from_list(OrderList list, JobHead head);

// One row per capcode of plan_capcodes; each sets capcode 1 only.
Job job_from_plan(const Plan& plan, JobHead head);

}  // namespace ktx37
