#pragma once
// The small text forms of the table's fields: comma-separated Tags, colon-separated lists and
// upper-case hex numbers as the labels and Tags write them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ktx37 {

// The parts between the separators, empty ones included: "a,,b" gives "a", "", "b"; an empty
// text gives one empty part. The parts view `text`.
std::vector<std::string_view> split(std::string_view text, char sep);

// Upper-case hex without leading zeros: 0x2F -> "2F", 0 -> "0".
std::string hex_text(std::uint32_t value);

}  // namespace ktx37
