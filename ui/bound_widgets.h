#pragma once
// The two control arrays that the binding Tags tie to bit fields: the check boxes chkCtl and
// the lists cboCtl, by their array index. Each carries its binding Tag as the property "Tag".

#include <cstring>
#include <map>

#include "table/binding.h"

class QCheckBox;
class QComboBox;

namespace ktx37 {

inline constexpr const char* kTagProperty = "Tag";

// The binding Tag of chkCtl(index) or cboCtl(index) ("&H8,7,1,chk"), from the binding table.
inline const char* binding_tag(const char* array, int index) {
  for (const BoundControl& c : bound_controls())
    if (std::strcmp(c.array, array) == 0 && c.index == index) return c.tag;
  return "";
}

struct BoundWidgets {
  std::map<int, QCheckBox*> chk;  // chkCtl(index)
  std::map<int, QComboBox*> cbo;  // cboCtl(index)
};

}  // namespace ktx37
