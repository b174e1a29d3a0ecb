#pragma once
// Binding of the main window's check boxes and lists to bit fields of the working table.
// A bound control carries a Tag "&Haddr,bit,width,chk|cbo" (anything after the fourth part,
// such as a layout record, is ignored). The Tags are made from the field map (table/fields.h).

#include <optional>
#include <string_view>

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

}  // namespace ktx37
