#pragma once
// picSet1, the page "Code and Features": frequency and band, capcodes, status, automatic
// increase, the PLL row and the channel row.

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ktx37 {

class ControlList;
struct BoundWidgets;

struct CodePage {
  QWidget* page = nullptr;  // picSet1
  QComboBox* cboDefault = nullptr;
  QLineEdit* txtFreq = nullptr;
  QComboBox* cboBaud = nullptr;
  std::array<QLineEdit*, 4> txtAddr{};
  QPushButton* Command1 = nullptr;  // "Calculate..."
  QCheckBox* chkAutoCalcG = nullptr;
  QComboBox* cboORC = nullptr;
  QComboBox* cboSLC = nullptr;
  QCheckBox* optAuto1 = nullptr;
  QCheckBox* optAuto2 = nullptr;
  QComboBox* cboIncrease = nullptr;
  QLabel* lblPLLR = nullptr;
  QLabel* lblPLLN = nullptr;
  QLabel* lblINCD = nullptr;
  QLabel* lblMUTL = nullptr;
  QLabel* lblCHANNEL = nullptr;
  QComboBox* cboChannel = nullptr;
  QComboBox* Combo1 = nullptr;
};

// Builds the page on the background in its design state and adds its controls to the list.
CodePage build_code_page(QWidget* background, ControlList& controls, BoundWidgets& bound);

}  // namespace ktx37
