/*
 * Turns an operator's row text such as "3,7-9" into 0-based row indexes: it splits at commas, then
 * splits each part at its first dash. The first bad part or out-of-range row ends the parse with
 * an error and no rows.
 */
#include "job/row_selection.h"

#include <algorithm>
#include <charconv>

namespace ktx37 {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool to_row(std::string_view text, std::size_t& row) {
  text = trimmed(text);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

RowSelection select_rows(std::string_view text, std::size_t row_count) {
  RowSelection selection;
  std::vector<bool> taken(row_count, false);
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    const std::size_t dash = part.find('-');
    std::size_t first = 0, last = 0;
    // Without a dash the part names one row: "4" gives first = last = 4.
    const bool ok = dash == std::string_view::npos
                        ? to_row(part, first) && to_row(part, last)
                        : to_row(part.substr(0, dash), first) && to_row(part.substr(dash + 1), last);
    if (!ok || first < 1 || last < first) {
      return {{}, "\"" + std::string(trimmed(part)) + "\" is not a row or a range of rows (as in 3,7-9)"};
    }
    // Checking last alone is enough, since first >= 1 and last >= first were checked above.
    if (last > row_count) {
      return {{},
              "row " + std::to_string(last) + " is not in the job, which has " + std::to_string(row_count) + " rows"};
    }
    for (std::size_t row = first; row <= last; ++row) {
      // taken keeps each row once, in the order first named: "7-9,8" gives 6, 7, 8.
      if (!taken[row - 1]) selection.rows.push_back(row - 1);
      taken[row - 1] = true;
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return selection;
}

}  // namespace ktx37
