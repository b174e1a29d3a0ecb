/*
 * Answers lookups over the field map: control arrays to and from the window's object names, keys
 * and controls to fields, and each alert row to its control indices. The alert controls are built
 * once, in kAlertRows order, from the map's keys. alert_controls therefore indexes them by the
 * row's position in kAlertRows, and it needs a row taken from that array itself.
 */
#include "table/fields.h"

#include <cassert>
#include <charconv>

#include "table/text.h"

namespace ktx37 {

namespace {
// An indexed array's object names carry "_" and an index; the others use the bare name.
struct ArrayName {
  Ctl array;
  std::string_view name;
  bool indexed;
};
constexpr ArrayName kArrayNames[] = {
    {Ctl::chkCtl, "chkCtl", true},
    {Ctl::cboCtl, "cboCtl", true},
    {Ctl::cboDefault, "cboDefault", false},
    {Ctl::txtFreq, "txtFreq", false},
    {Ctl::cboBaud, "cboBaud", false},
    {Ctl::txtAddr, "txtAddr", true},
    {Ctl::chkAutoCalcG, "chkAutoCalcG", false},
    {Ctl::cboORC, "cboORC", false},
    {Ctl::cboSLC, "cboSLC", false},
    {Ctl::optAuto1, "optAuto1", false},
    {Ctl::optAuto2, "optAuto2", false},
    {Ctl::cboIncrease, "cboIncrease", false},
    {Ctl::cboChannel, "cboChannel", false},
    {Ctl::Combo1, "Combo1", false},
    {Ctl::cboMusicType, "cboMusicType", true},
    {Ctl::txtMusicLen, "txtMusicLen", true},
    {Ctl::lblPLLR, "lblPLLR", false},
    {Ctl::lblPLLN, "lblPLLN", false},
    {Ctl::lblINCD, "lblINCD", false},
    {Ctl::lblMUTL, "lblMUTL", false},
    {Ctl::lblCHANNEL, "lblCHANNEL", false},
};

const ArrayName* array_name(Ctl array) {
  for (const ArrayName& a : kArrayNames)
    if (a.array == array) return &a;
  return nullptr;
}

const Field& missing() {
  // addr keeps its default of -1, so the empty field names no place in the table.
  static const Field none{"", FieldKind::Decodable, {}, ""};
  return none;
}

AlertControls controls_of(const AlertRow& row) {
  // -1 when the map has no such key: power_on, for example, has no vibrate_then_beep.
  auto index = [&](std::string_view part) {
    const Field* f = find_field(alert_key(row.key, part));
    return f ? f->control.index : -1;
  };
  AlertControls c{index("vibrate"),
                  index("beep"),
                  index("flash"),
                  index("vibrate_then_beep"),
                  index("tone_of_function_bit"),
                  index("music_type"),
                  index("music_time"),
                  index("flash_length")};
  if (row.capcode_slot >= 0)
    c.enable = field("capcodes." + std::to_string(row.capcode_slot + 1) + ".enabled").control.index;
  return c;
}

const std::vector<AlertControls>& all_alert_controls() {
  // A function-local static, filled on the first call only.
  static const std::vector<AlertControls> all = [] {
    std::vector<AlertControls> v;
    for (const AlertRow& row : kAlertRows) v.push_back(controls_of(row));
    return v;
  }();
  return all;
}
}  // namespace

std::string_view control_array_name(Ctl array) {
  const ArrayName* a = array_name(array);
  return a ? a->name : std::string_view();
}

bool is_control_array(Ctl array) {
  const ArrayName* a = array_name(array);
  return a && a->indexed;
}

std::string control_object_name(ControlId id) {
  std::string name(control_array_name(id.array));
  if (is_control_array(id.array)) name += "_" + std::to_string(id.index);
  return name;
}

std::optional<ControlId> control_of_object_name(std::string_view name) {
  for (const ArrayName& a : kArrayNames) {
    if (!a.indexed) {
      // A name that is not indexed matches only as a whole, with index 0.
      if (name == a.name) return ControlId{a.array, 0};
      continue;
    }
    // Needs the array name, "_" and at least one further character: "chkCtl_100" gives {chkCtl,
    // 100}.
    if (name.size() <= a.name.size() + 1 || name.substr(0, a.name.size()) != a.name || name[a.name.size()] != '_')
      continue;
    const std::string_view digits = name.substr(a.name.size() + 1);
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec == std::errc{} && end == digits.data() + digits.size()) return ControlId{a.array, index};
  }
  return std::nullopt;
}

const Field& field(std::string_view key) {
  const Field* f = find_field(key);
  assert(f);
  return f ? *f : missing();
}

const Field& field(ControlId control) {
  const Field* f = field_of(control);
  assert(f);
  return f ? *f : missing();
}

std::string alert_key(std::string_view row, std::string_view part) {
  std::string key = "alerts.";
  key += row;
  key += '.';
  key += part;
  return key;
}

const AlertControls& alert_controls(const AlertRow& row) {
  // Pointer difference from the array's start; a copied row would point outside it.
  return all_alert_controls()[static_cast<std::size_t>(&row - std::begin(kAlertRows))];
}

const AlertControls& capcode_alert_controls(int slot) {
  for (const AlertRow& row : kAlertRows)
    if (row.capcode_slot == slot) return alert_controls(row);
  // An unknown slot stops a debug build; otherwise the first row's controls come back.
  assert(false);
  return all_alert_controls().front();
}

const AlertRow* find_alert_row(std::string_view key) {
  for (const AlertRow& row : kAlertRows)
    if (row.key == key) return &row;
  return nullptr;
}

std::string binding_tag(const Field& f) {
  // Fields that are not bound get an empty Tag. "alerts.capcode1.vibrate" gives "&H58,6,1,chk".
  if (!is_bound(f)) return {};
  return "&H" + hex_text(static_cast<std::uint32_t>(f.addr)) + "," + std::to_string(f.bit) + "," +
         std::to_string(f.width) + (f.kind == FieldKind::Check ? ",chk" : ",cbo");
}

}  // namespace ktx37
