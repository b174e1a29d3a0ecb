#pragma once
// frmAbout: the product name and version, closed by its OK button, Enter or Esc.

#include <QDialog>

#include "version.h"

namespace ktx37 {

inline constexpr const char* kProductName = "KTX37 Pager Programmer";
inline constexpr const char* kProductVersion = "V" KTX37_VERSION;

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace ktx37
