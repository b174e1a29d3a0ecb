#pragma once
// Binding of the main window's check boxes and lists to bit fields of the working table.
// A bound control carries a Tag "&Haddr,bit,width,chk|cbo" (anything after the fourth part,
// such as a layout record, is ignored).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ktx37 {

enum class BindKind { Check, List };

struct Binding {
  int addr;
  int bit;
  int width;
  BindKind kind;
};

// Parses the first four comma-separated parts of a Tag; fewer parts or another kind: nullopt.
std::optional<Binding> parse_binding(std::string_view tag);

// One bound control of the main window: "chkCtl" or "cboCtl", its array index and its Tag.
struct BoundControl {
  const char* array;  // "chkCtl" or "cboCtl"
  int index;
  const char* tag;
  const char* caption;  // check-box caption; for lists the label beside it
};

// The 36 bound controls, in the window's control order.
const std::vector<BoundControl>& bound_controls();

// The alert rows of capcodes 1 to 4: check-box indices follow 100 + 10r (V), 101 (B), 102 (F),
// 103 (Vibrate Then Beep), 104 (Tone Of Fun. Bit); enable chkCtl(10 + r).
constexpr int row_vibrate(int r) { return 100 + 10 * r; }
constexpr int row_beep(int r) { return 101 + 10 * r; }
constexpr int row_flash(int r) { return 102 + 10 * r; }
constexpr int row_vtb(int r) { return 103 + 10 * r; }
constexpr int row_tone_fun(int r) { return 104 + 10 * r; }
constexpr int row_enable(int r) { return 10 + r; }

}  // namespace ktx37
