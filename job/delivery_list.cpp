/*
 * Builds an order's delivery list from a job. The fixed columns come first, then the job's extra
 * columns. Each done row gives a line with its capcodes taken from the table image, its label
 * texts and its own extra values. delivery_csv writes the list as CSV behind a UTF-8 BOM.
 */
#include "job/delivery_list.h"

#include "job/job_press.h"
#include "pager/capcode.h"
#include "production/csv.h"
#include "table/fields.h"

namespace ktx37 {

namespace {

constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

DeliveryList delivery_list(const Job& job) {
  DeliveryList list;
  list.job = job.name;
  list.columns = {KTX37_TRANSLATABLE("Paper", "row"), KTX37_TRANSLATABLE("Paper", "line"),
                  KTX37_TRANSLATABLE("Paper", "name")};
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    list.columns.push_back(fill_message(kPaperCapcodeColumn, {std::to_string(slot + 1)}));
  for (const char* column : {kPaperFrequencyColumn, kPaperBaudColumn, KTX37_TRANSLATABLE("Paper", "time"),
                             KTX37_TRANSLATABLE("Paper", "port")})
    list.columns.push_back(column);
  // own_columns counts the fixed columns, so the job's extra columns can be told apart from them.
  list.own_columns = list.columns.size();
  list.columns.insert(list.columns.end(), job.extra_columns.begin(), job.extra_columns.end());

  const JobTotals totals = job_totals(job);
  list.done = totals.done;
  list.failed = totals.failed;
  list.to_do = totals.to_do;
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    const JobRow& row = job.rows[i];
    // Only done rows get a line, while the totals above count every row.
    if (row.state != RowState::Done) continue;
    const LabelData label = label_of(job, i);
    const Table image = row.image.value_or(row_image(job, i));
    // Rows are numbered from 1 in the list.
    std::vector<std::string> line = {std::to_string(i + 1), std::to_string(row.line), row.name};
    for (int slot = 0; slot < kCapcodeSlots; ++slot)
      line.push_back(capcode_enabled(image, slot) ? capcode_text(read_capcode(image, slot)) : std::string());
    for (const std::string* text : {&label.frequency, &label.baud, &row.time, &row.port}) line.push_back(*text);
    line.insert(line.end(), row.extra.begin(), row.extra.end());
    // There are 11 fixed columns; with 2 extra columns the width is 13. A row with one extra value
    // gets one empty cell, and extra values beyond the header are cut.
    line.resize(list.columns.size());
    list.lines.push_back(std::move(line));
  }
  return list;
}

std::string delivery_csv(const DeliveryList& list) {
  // The BOM comes once, before the header line.
  std::string text = kUtf8Bom + csv_line(list.columns);
  for (const auto& line : list.lines) text += csv_line(line);
  return text;
}

}  // namespace ktx37
