#include "table/numeric.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace ktx37 {

std::optional<double> parse_decimal(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  bool point = false;
  bool whole_part_nonzero = false;  // a non-zero digit before the point
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
      if (!point && c != '0') whole_part_nonzero = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  // strtod is locale-bound; the text is already checked, so read it in the C form.
  std::string plain(text);
  if (plain[0] == '+') plain.erase(0, 1);
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Still a number, only beyond double: a long whole part is beyond every range, a long
    // run of zeros after the point is as good as zero.
    const double magnitude = whole_part_nonzero ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
  }
  if (ec != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

}  // namespace ktx37
