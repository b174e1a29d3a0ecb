#pragma once
// The label sizes a shop prints on: single labels on a roll (one label a page of that size) and
// an A4 sheet of labels.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/printed.h"

namespace ktx37 {

// Every size, in the order the window lists them; the first is the default.
const std::vector<LabelSize>& label_sizes();

// The size named `name` ("62x29", "a4-3x8"; any case), or nullopt.
std::optional<LabelSize> label_size(std::string_view name);

// The names of every size, in the order of label_sizes().
std::vector<std::string> label_size_names();

// Labels on one page: columns x rows of a sheet, else 1.
int labels_per_page(const LabelSize& size);

}  // namespace ktx37
