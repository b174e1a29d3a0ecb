#pragma once
// frmAbout: the product name and version, closed by its OK button, Enter or Esc.

#include <QCoreApplication>
#include <QDialog>

#include "version.h"

namespace ktx37 {

inline constexpr const char* kProductName = QT_TRANSLATE_NOOP("AboutDialog", "KTX37 Pager Programmer");
inline constexpr const char* kProductVersion = "V" KTX37_VERSION;

class AboutDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(AboutDialog)

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace ktx37
