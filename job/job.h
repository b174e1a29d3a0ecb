#pragma once
// An order: a customer's list of pagers, each to be programmed with the order's template table
// and its own capcodes. One job file holds everything needed to finish the order on any PC; a
// row's state changes only after the step that justifies it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pager/capcode.h"
#include "table/fields.h"
#include "table/table.h"

namespace ktx37 {

// The layout of a job file, written as its "format"; a file of another format is refused.
inline constexpr int kJobFormat = 1;
inline constexpr const char* kJobExtension = ".ktxjob";

enum class RowState {
  ToDo,      // not programmed yet; `reason` says why the last attempt failed, if one did
  UnderWay,  // its write may have started: settled by reading the pager before anything else
  Done,      // written, read back and found equal
};

struct JobRow {
  int line = 0;      // its line in the list as a spreadsheet shows it (the header is line 1); a
                     // plan's row: its place in the plan, from 1
  std::string name;  // may be empty
  // Capcodes 1 to 4 as the list gives them: a given one is set and enabled, an empty slot keeps
  // the template's.
  std::array<std::optional<std::uint32_t>, kCapcodeSlots> capcodes{};
  std::vector<std::string> extra;  // the list's other columns, one per Job::extra_columns

  RowState state = RowState::ToDo;
  std::string reason;  // why the last attempt failed; empty when none did (or one is under way)
  int attempts = 0;    // presses that started on this row

  // Filled when the write starts (UnderWay) and kept once Done.
  std::string time;            // ISO 8601 with offset
  std::string port;            // the board's device
  std::optional<Table> copy;   // what the pager held before the write
  std::optional<Table> image;  // the image written (and, once Done, read back equal)
  bool recorded = false;       // Done: its line is in the programming record
  bool labelled = false;       // Done: its label was printed or added
  // Done: its label went to a sink that has not put it out yet (a sheet not yet full): it is
  // put out at the end of the run, or at the next run's start.
  bool label_waiting = false;
};

// A job shared out by `job split`: its rows to do went to the parts, which are run instead.
struct JobSplit {
  std::vector<std::string> parts;  // the parts' file names, beside the job, in order
  std::string time;                // when it was split, ISO 8601 with offset
};

// A job file whose order was put into the shop by `job push`: the shop runs it from then on,
// and the file is not run (or pushed) again, so that no capcode is given twice.
struct JobPushed {
  std::string shop;   // the shop's address as shown (no password)
  std::string order;  // the order's name in the shop
  std::string time;   // when it was pushed, ISO 8601 with offset
};

struct Job {
  int format = kJobFormat;
  std::string name;     // the order's name, by default the job file's name without extension
  std::string created;  // ISO 8601 with offset
  std::string source;   // what it was made from: "list orders/hospital.csv", "plan 1000 +8 x20"
  Table template_table{};
  std::vector<std::string> extra_columns;  // header names of the list's other columns
  std::vector<JobRow> rows;                // row N of the order is rows[N - 1]
  std::optional<JobSplit> split;           // set once the job was split: it is not run again
  std::optional<JobPushed> pushed;         // set once the job was pushed: it is not run again
};

// Whether capcode `slot` (0 to 3) of an image is enabled.
bool capcode_enabled(const Table& image, int slot);

// Whether a row counts, and shows, as failed: not done, and its last attempt failed (a row
// under way whose pager is missing among them). Every total and view of the order asks this.
bool row_failed(const JobRow& row);

// The order's totals as the operator counts them: done; failed (row_failed); to do (the rest:
// never tried, or under way).
struct JobTotals {
  int done = 0;
  int failed = 0;
  int to_do = 0;
};
JobTotals job_totals(const Job& job);

// The row that the next press programs: a row under way first (it is settled), else the first
// row to do; nullopt when every row is done.
std::optional<std::size_t> next_row_to_press(const Job& job);

// The image that row `index` (0-based) gets: the template with the row's capcodes set and
// enabled.
Table row_image(const Job& job, std::size_t index);

}  // namespace ktx37
