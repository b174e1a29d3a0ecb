/*
 * Splits text at a separator into views of that text and writes numbers as upper-case hex.
 */
#include "table/text.h"

#include <cctype>
#include <charconv>

namespace ktx37 {

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t pos = text.find(sep);
    // A length of npos takes the rest, so the last part is pushed before the loop returns.
    parts.push_back(text.substr(0, pos));
    if (pos == std::string_view::npos) return parts;
    text.remove_prefix(pos + 1);
  }
}

std::string hex_text(std::uint32_t value) {
  char buf[16];
  // Sixteen chars hold the at most eight hex digits of a 32-bit value.
  const auto end = std::to_chars(buf, buf + sizeof buf, value, 16).ptr;
  std::string text(buf, end);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace ktx37
