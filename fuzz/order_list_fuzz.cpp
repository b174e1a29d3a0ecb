// Any bytes as a shop's list of pagers: the reader, the checks, and the job of a list that
// passes them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "job/make_job.h"
#include "job/order_checks.h"
#include "job/order_list.h"
#include "table/start_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ktx37::OrderList list = ktx37::read_order_list(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto problems = ktx37::check_list(list, ktx37::start_tbl(), nullptr);
  for (const auto& p : problems) ktx37::problem_line_text(p);
  if (!ktx37::blocks_job(problems, {true, true})) ktx37::job_from_list(list, {"fuzz", "", "", ktx37::start_tbl()});
  return 0;
}
