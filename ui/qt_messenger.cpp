#include "ui/qt_messenger.h"

#include <QMessageBox>

namespace ktx37 {

namespace {
constexpr const char* kTitle = "KTX37";

QMessageBox::StandardButton show(QWidget* parent, const QString& text, MsgIcon icon,
                                 QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon == MsgIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromLatin1(kTitle), text, buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtMessenger::tell(const QString& text, MsgIcon icon) {
  show(parent_, text, icon, QMessageBox::Ok);
}

bool QtMessenger::ask_ok_cancel(const QString& text, MsgIcon icon) {
  return show(parent_, text, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtMessenger::ask_yes_no(const QString& text, MsgIcon icon) {
  return show(parent_, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace ktx37
