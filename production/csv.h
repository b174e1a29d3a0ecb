#pragma once
// Fields of the programming record's CSV lines: quoted per RFC 4180, and kept from being read
// as formulas by a spreadsheet, since capcodes and messages are text from outside.

#include <string>
#include <string_view>
#include <vector>

namespace ktx37 {

// A value that a spreadsheet would take for a formula (= + - @, tab, carriage return first)
// gets a leading apostrophe; a value with a comma, quote or line break is quoted, its quotes
// doubled.
std::string csv_field(std::string_view value);

// The fields joined by commas, ended by CR LF.
std::string csv_line(const std::vector<std::string>& fields);

// The lines of a CSV text, each split into its fields, quotes undone; blank lines are skipped.
std::vector<std::vector<std::string>> csv_rows(std::string_view text);

}  // namespace ktx37
