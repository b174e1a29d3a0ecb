/*
 * Parses a bound control's Tag into an address, a bit position, a width and a kind. A Tag whose
 * field does not fit inside one byte is rejected.
 */
#include "table/binding.h"

#include <charconv>

#include "table/text.h"

namespace ktx37 {

namespace {
std::optional<int> to_int(std::string_view text, int base) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be digits of the base, so "1x" and "" both fail.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<Binding> parse_binding(std::string_view tag) {
  const auto parts = split(tag, ',');
  if (parts.size() < 4) return std::nullopt;
  BindKind kind;
  if (parts[3] == "chk")
    kind = BindKind::Check;
  else if (parts[3] == "cbo")
    kind = BindKind::List;
  else
    return std::nullopt;
  if (parts[0].size() < 3 || parts[0].substr(0, 2) != "&H") return std::nullopt;
  const auto addr = to_int(parts[0].substr(2), 16);
  const auto bit = to_int(parts[1], 10);
  const auto width = to_int(parts[2], 10);
  // For example, "&H24,2,2,cbo" gives address 0x24 with bits 2-3.
  if (!addr || !bit || !width || *addr < 0 || *addr > 255 || *bit < 0 || *width < 1 || *bit + *width > 8)
    return std::nullopt;
  return Binding{*addr, *bit, *width, kind};
}

}  // namespace ktx37
