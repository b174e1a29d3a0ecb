/*
 * Every messenger call goes through one helper that runs a modal QMessageBox and returns the
 * button pressed; each call supplies its own button set and turns that button into true or false.
 * Text and details are translated in the "Message" context, and the title stays untranslated.
 */
#include "ui/qt_messenger.h"

#include <QApplication>
#include <QMessageBox>

#include "table/qt/translated_text.h"

namespace ktx37 {

namespace {
constexpr const char* kTitle = "KTX37";

QMessageBox::StandardButton show(QWidget* parent, const std::string& text, MsgIcon icon,
                                 QMessageBox::StandardButtons buttons, const std::string& details = {},
                                 QMessageBox::StandardButton safe = QMessageBox::NoButton) {
  // A modal dialog that is up (the programming dialog) holds the operator's eye: the box goes over it.
  if (QWidget* modal = QApplication::activeModalWidget()) parent = modal;
  // Only the Exclamation icon shows a warning sign; any other icon value shows none.
  QMessageBox box(icon == MsgIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromLatin1(kTitle), translated_text("Message", text), buttons, parent);
  if (!details.empty()) box.setDetailedText(translated_text("Message", details));
  // The safe button is both the default and the escape button, so Enter, Esc and closing the box
  // all answer with it, and Yes takes a deliberate choice.
  if (safe != QMessageBox::NoButton) {
    box.setDefaultButton(safe);
    box.setEscapeButton(safe);
  }
  // With standard buttons, exec() returns the StandardButton that was pressed.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtMessenger::tell(const std::string& text, MsgIcon icon, const std::string& details) {
  show(parent_, text, icon, QMessageBox::Ok, details);
}

bool QtMessenger::ask_ok_cancel(const std::string& text, MsgIcon icon) {
  return show(parent_, text, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtMessenger::ask_yes_no(const std::string& text, MsgIcon icon) {
  return show(parent_, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessenger::ask_guarded(const std::string& text, Risk) {
  return show(parent_, text, MsgIcon::Exclamation, QMessageBox::Yes | QMessageBox::No, {}, QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace ktx37
