#include "table/binding.h"

#include <charconv>

#include "table/text.h"

namespace ktx37 {

namespace {
std::optional<int> to_int(std::string_view text, int base) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<Binding> parse_binding(std::string_view tag) {
  const auto parts = split(tag, ',');
  if (parts.size() < 4) return std::nullopt;
  BindKind kind;
  if (parts[3] == "chk") kind = BindKind::Check;
  else if (parts[3] == "cbo") kind = BindKind::List;
  else return std::nullopt;
  if (parts[0].size() < 3 || parts[0].substr(0, 2) != "&H") return std::nullopt;
  const auto addr = to_int(parts[0].substr(2), 16);
  const auto bit = to_int(parts[1], 10);
  const auto width = to_int(parts[2], 10);
  if (!addr || !bit || !width || *addr < 0 || *addr > 255 || *bit < 0 || *width < 1 || *bit + *width > 8)
    return std::nullopt;
  return Binding{*addr, *bit, *width, kind};
}

const std::vector<BoundControl>& bound_controls() {
  static const std::vector<BoundControl> controls = {
      {"chkCtl", 10, "&H8,7,1,chk", "1st Capcode Enable"},
      {"chkCtl", 11, "&HC,7,1,chk", "2nd Capcode Enable"},
      {"chkCtl", 12, "&H10,7,1,chk", "3rd Capcode Enable"},
      {"chkCtl", 13, "&H14,7,1,chk", "4th Capcode Enable"},
      {"chkCtl", 5, "&H20,3,1,chk", "Air Command For Power OFF"},
      {"cboCtl", 1, "&H24,2,2,cbo", "Low Battery Alter Gap"},
      {"cboCtl", 6, "&H1E,7,1,cbo", "Pager Signal Polarity"},
      {"chkCtl", 27, "&H44,6,1,chk", "Vibrate"},
      {"chkCtl", 28, "&H44,5,1,chk", "Beep"},
      {"chkCtl", 29, "&H44,4,1,chk", "Flash"},
      {"chkCtl", 0, "&H60,6,1,chk", "Vibrate"},
      {"chkCtl", 2, "&H60,5,1,chk", "Beep"},
      {"chkCtl", 1, "&H60,4,1,chk", "Flash"},
      {"chkCtl", 100, "&H58,6,1,chk", "Vibrate"},
      {"chkCtl", 101, "&H58,5,1,chk", "Beep"},
      {"chkCtl", 102, "&H58,4,1,chk", "Flash"},
      {"chkCtl", 103, "&H58,7,1,chk", "Vibrate Then Beep"},
      {"chkCtl", 104, "&H58,3,1,chk", "Tone Of Fun. Bit"},
      {"chkCtl", 110, "&H5A,6,1,chk", "Vibrate"},
      {"chkCtl", 111, "&H5A,5,1,chk", "Beep"},
      {"chkCtl", 112, "&H5A,4,1,chk", "Flash"},
      {"chkCtl", 113, "&H5A,7,1,chk", "Vibrate Then Beep"},
      {"chkCtl", 114, "&H5A,3,1,chk", "Tone Of Fun. Bit"},
      {"chkCtl", 120, "&H5C,6,1,chk", "Vibrate"},
      {"chkCtl", 121, "&H5C,5,1,chk", "Beep"},
      {"chkCtl", 122, "&H5C,4,1,chk", "Flash"},
      {"chkCtl", 123, "&H5C,7,1,chk", "Vibrate Then Beep"},
      {"chkCtl", 124, "&H5C,3,1,chk", "Tone Of Fun. Bit"},
      {"chkCtl", 130, "&H5E,6,1,chk", "Vibrate"},
      {"chkCtl", 131, "&H5E,5,1,chk", "Beep"},
      {"chkCtl", 132, "&H5E,4,1,chk", "Flash"},
      {"chkCtl", 133, "&H5E,7,1,chk", "Vibrate Then Beep"},
      {"chkCtl", 134, "&H5E,3,1,chk", "Tone Of Fun. Bit"},
      {"chkCtl", 30, "&H45,6,1,chk", "Vibrate"},
      {"chkCtl", 31, "&H45,5,1,chk", "Beep"},
      {"chkCtl", 32, "&H45,4,1,chk", "Flash"},
  };
  return controls;
}

}  // namespace ktx37
