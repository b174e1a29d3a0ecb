#pragma once
// A customer's list of pagers as shops get it: a CSV file from a spreadsheet, separated by
// commas, semicolons or tabs, in UTF-8 (with or without BOM) or Windows-1252.
//
// Line numbers are those a spreadsheet shows for the file: one per record, the header (or the
// first record) is line 1, an empty line counts as the empty row a spreadsheet shows for it, and
// a line break inside a quoted field stays inside its row.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "job/order_problem.h"
#include "table/fields.h"

namespace ktx37 {

struct OrderListRow {
  int line = 0;
  std::string name;
  // The capcode cells as the file has them, surrounding spaces removed; empty when not given.
  std::array<std::string, kCapcodeSlots> capcodes{};
  std::vector<std::string> extra;  // one per OrderList::extra_columns
};

struct OrderList {
  char separator = ',';
  bool utf8 = true;         // false: read as Windows-1252
  bool has_header = false;  // false: the capcode is in the first column
  // The names of the other columns: the header's, or "column 2", "column 3" ... without one.
  std::vector<std::string> extra_columns;
  std::vector<OrderListRow> rows;  // empty rows left out
  // What made the file unreadable as a list (not text, a quote never closed, a bad header,
  // cells beyond the header); every one is an error.
  std::vector<OrderProblem> problems;
};

// Reads the bytes of a list file. Texts in the result are UTF-8.
OrderList read_order_list(std::string_view bytes);

}  // namespace ktx37
