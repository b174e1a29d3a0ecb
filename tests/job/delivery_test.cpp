/*
 * Checks that delivery_list sums up a job: counts of done, failed and still-to-do rows, plus one
 * text line for each done row under fixed headings followed by the job's extra columns. It also
 * checks that delivery_csv writes that list as UTF-8 CSV with a byte order mark. Finally it checks
 * that select_rows turns 1-based rows and ranges into 0-based indices, or into an error.
 */
#include <gtest/gtest.h>

#include "job/delivery_list.h"
#include "job/job_press.h"
#include "job/row_selection.h"
#include "table/start_table.h"
#include "tests/job/job_fixture.h"

namespace ktx37::test {

namespace {

// Three rows: done (with capcode 2), failed, never tried; a list column "ward".
Job order() {
  Job job;
  job.name = "ward 3";
  job.template_table = start_tbl();
  job.extra_columns = {"ward"};
  for (int i = 0; i < 3; ++i) {
    JobRow row;
    row.line = i + 2;
    // Row 0's name starts with '=', so the CSV test can check that a value a spreadsheet would
    // take as a formula is written as text.
    row.name = i == 0 ? "=cmd|' /C calc'!A0" : "Bob";
    row.capcodes[0] = std::uint32_t(1000 + 8 * i);
    row.extra = {"3"};
    job.rows.push_back(row);
  }
  // Row 0's second capcode is already seven digits, so it appears unpadded, while its first
  // capcode, 1000, must appear as "0001000".
  job.rows[0].capcodes[1] = 2000000;
  mark_done(job, 0);
  // The reason alone makes row 1 count as failed, which leaves row 2 as the only one to do.
  job.rows[1].reason = "Verify Error !";
  return job;
}

}  // namespace

TEST(DeliveryList, HoldsTheDoneRowsWithTheOrdersTotals) {
  const DeliveryList list = delivery_list(order());
  EXPECT_EQ(list.job, "ward 3");
  EXPECT_EQ(list.done, 1);
  EXPECT_EQ(list.failed, 1);
  EXPECT_EQ(list.to_do, 1);
  // The fixed columns come first and the job's extra columns after them, so "ward" lands at index
  // 11.
  EXPECT_EQ(list.columns, (std::vector<std::string>{"row", "line", "name", "capcode 1", "capcode 2", "capcode 3",
                                                    "capcode 4", "frequency", "baud", "time", "port", "ward"}));
  // Only the done row gets a line: line[0] is its 1-based row number and line[1] its file line, 0
  // + 2 = 2.
  ASSERT_EQ(list.lines.size(), 1u);
  const auto& line = list.lines[0];
  EXPECT_EQ(line[0], "1");
  EXPECT_EQ(line[1], "2");
  EXPECT_EQ(line[3], "0001000");
  EXPECT_EQ(line[4], "2000000");
  EXPECT_EQ(line[7], frequency_mhz_text(start_tbl()));
  EXPECT_NE(line[7].find(" MHz"), std::string::npos);
  EXPECT_NE(line[8].find(" baud"), std::string::npos);
  EXPECT_EQ(line[9], "2026-12-13T10:42:00+01:00");
  EXPECT_EQ(line[10], "/dev/ttyUSB0");
  EXPECT_EQ(line[11], "3");
}

TEST(DeliveryList, CsvIsUtf8WithBomAndGuardsFormulas) {
  const std::string csv = delivery_csv(delivery_list(order()));
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // The apostrophe before '=' keeps the name as text, and the "\r\n" in front shows that lines end
  // with CR LF.
  EXPECT_NE(csv.find("\r\n1,2,'=cmd|' /C calc'!A0,0001000,2000000,"), std::string::npos) << csv;
}

TEST(RowSelection, NamesRowsAndRanges) {
  const struct {
    const char* text;
    std::vector<std::size_t> rows;
    const char* error;  // a part of it; "" for none
  } cases[] = {
      {"3", {2}, ""},
      {"3,7-9", {2, 6, 7, 8}, ""},
      {" 2 , 1-2 ", {1, 0}, ""},  // each row once, in the order named
      {"10", {}, "row 10 is not in the job, which has 9 rows"},
      {"0", {}, "\"0\" is not a row"},
      {"4-2", {}, "\"4-2\" is not a row"},
      {"a", {}, "not a row"},
      {"3,", {}, "not a row"},
      {"", {}, "not a row"},
  };
  for (const auto& c : cases) {
    // With 9 rows, "3,7-9" gives indices 2, 6, 7, 8, and a row named twice is kept once, at its
    // first place; 10, 0, a reversed range, a trailing comma and empty text give no rows.
    const RowSelection selection = select_rows(c.text, 9);
    EXPECT_EQ(selection.rows, c.rows) << c.text;
    // A non-empty expected error is matched as a substring, so only its key words need to appear.
    if (*c.error)
      EXPECT_NE(selection.error.find(c.error), std::string::npos) << c.text << ": " << selection.error;
    else
      EXPECT_EQ(selection.error, "") << c.text;
  }
}

}  // namespace ktx37::test
