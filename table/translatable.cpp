/*
 * Fills a message template's places %1 to %9 with parts, in one left-to-right pass.
 */
#include "table/translatable.h"

#include <vector>

namespace ktx37 {

std::string fill_message(std::string_view message_template, std::initializer_list<std::string_view> parts) {
  const std::vector<std::string_view> part(parts);
  std::string text;
  for (std::size_t i = 0; i < message_template.size(); ++i) {
    const char c = message_template[i];
    const bool place =
        c == '%' && i + 1 < message_template.size() && message_template[i + 1] >= '1' && message_template[i + 1] <= '9';
    // %1 is part index 0. Only the template is scanned, so a "%1" inside a part is copied as it
    // is; a place without a part is copied as '%' and then its digit.
    const std::size_t n = place ? static_cast<std::size_t>(message_template[i + 1] - '1') : 0;
    if (place && n < part.size()) {
      text += part[n];
      ++i;
      continue;
    }
    text += c;
  }
  return text;
}

}  // namespace ktx37
