#pragma once
// The two control arrays that the binding Tags tie to bit fields: the check boxes chkCtl and
// the lists cboCtl, by their array index. Each carries its binding Tag as the property "Tag".

#include <map>

class QCheckBox;
class QComboBox;

namespace ktx37 {

inline constexpr const char* kTagProperty = "Tag";

struct BoundWidgets {
  std::map<int, QCheckBox*> chk;  // chkCtl(index)
  std::map<int, QComboBox*> cbo;  // cboCtl(index)
};

}  // namespace ktx37
