#pragma once
// The order of the shop's benchmarks: pagers from capcode 8 in steps of 8 over the start table.

#include <cstdint>
#include <string>

#include "job/job.h"
#include "table/start_table.h"

namespace ktx37 {

inline constexpr const char* kBenchOrder = "bench";

inline Job bench_order(int rows) {
  Job job;
  job.name = kBenchOrder;
  job.created = "2026-12-13T09:00:00+01:00";
  job.source = "plan 8 +8 x" + std::to_string(rows);
  job.template_table = start_tbl();
  job.rows.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    job.rows[std::size_t(i)].line = i + 1;
    job.rows[std::size_t(i)].capcodes[0] = static_cast<std::uint32_t>(8 + 8 * i);
  }
  return job;
}

}  // namespace ktx37
