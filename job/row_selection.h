#pragma once
// Rows of a job as an operator names them: "3,7-9" (counted from 1, ranges inclusive).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ktx37 {

struct RowSelection {
  std::vector<std::size_t> rows;  // 0-based, in the order named, each once
  std::string error;              // why the text names no rows, ready to show; then rows is empty
};

RowSelection select_rows(std::string_view text, std::size_t row_count);

}  // namespace ktx37
