/*
 * Builds the image each row is written with and answers the order's questions about its rows:
 * which failed, the totals, and which row the next press takes; job_totals uses row_failed, so
 * counts and views agree.
 */
#include "job/job.h"

#include <string>

#include "table/fields.h"

namespace ktx37 {

// Copies the template; slots without a capcode keep the template's capcode and enable bit. `at`
// throws std::out_of_range for a bad index.
Table row_image(const Job& job, std::size_t index) {
  Table image = job.template_table;
  const JobRow& row = job.rows.at(index);
  for (int slot = 0; slot < kCapcodeSlots; ++slot) {
    const auto& capcode = row.capcodes[static_cast<std::size_t>(slot)];
    if (!capcode) continue;
    put_capcode(image, slot, *capcode);
    // Field names count from 1: slot 0 is "capcodes.1.enabled".
    const Field& enable = field("capcodes." + std::to_string(slot + 1) + ".enabled");
    set_bits(image, enable.addr, enable.bit, 1, enable.width);
  }
  return image;
}

bool capcode_enabled(const Table& image, int slot) {
  const Field& enable = field("capcodes." + std::to_string(slot + 1) + ".enabled");
  return get_bits(image, enable.addr, enable.bit, enable.width) != 0;
}

bool row_failed(const JobRow& row) { return row.state != RowState::Done && !row.reason.empty(); }

JobTotals job_totals(const Job& job) {
  JobTotals totals;
  for (const JobRow& row : job.rows) {
    if (row.state == RowState::Done)
      ++totals.done;
    else if (row_failed(row))
      ++totals.failed;
    else
      ++totals.to_do;
  }
  return totals;
}

std::optional<std::size_t> next_row_to_press(const Job& job) {
  std::optional<std::size_t> first_to_do;
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    if (job.rows[i].state == RowState::UnderWay) return i;
    if (job.rows[i].state == RowState::ToDo && !first_to_do) first_to_do = i;
  }
  return first_to_do;
}

}  // namespace ktx37
