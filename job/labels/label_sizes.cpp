/*
 * Holds the fixed table of label sizes and looks sizes up by name. A roll size gives only the
 * label's width and height; a sheet size also gives the sheet's size and its columns and rows, and
 * columns > 0 is what marks it as a sheet.
 */
#include "job/labels/label_sizes.h"

#include <algorithm>
#include <cctype>

namespace ktx37 {

const std::vector<LabelSize>& label_sizes() {
  // Roll printers' die-cut labels, then the common A4 sheet of 24 labels (3 across, 8 down).
  static const std::vector<LabelSize> sizes = {
      {"62x29", 62, 29},
      {"54x25", 54, 25},
      {"89x36", 89, 36},
      {"a4-3x8", 70, 37, 210, 297, 3, 8},
  };
  return sizes;
}

std::optional<LabelSize> label_size(std::string_view name) {
  const auto same = [name](const LabelSize& size) {
    // The four-iterator std::equal also compares lengths, so "62" does not match "62x29".
    return std::equal(name.begin(), name.end(), size.name.begin(), size.name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto& sizes = label_sizes();
  const auto found = std::find_if(sizes.begin(), sizes.end(), same);
  if (found == sizes.end()) return std::nullopt;
  return *found;
}

std::vector<std::string> label_size_names() {
  std::vector<std::string> names;
  for (const LabelSize& size : label_sizes()) names.push_back(size.name);
  return names;
}

// For example "a4-3x8" gives 3 x 8 = 24; a roll size gives 1.
int labels_per_page(const LabelSize& size) { return size.columns > 0 ? size.columns * size.rows : 1; }

}  // namespace ktx37
