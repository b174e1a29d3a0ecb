#include "ui/qt_file_chooser.h"

#include <QFileDialog>

namespace ktx37 {

namespace {
constexpr const char* kFilter = "Table files (*.tbl)";

QString run(QWidget* parent, const QString& start_dir, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString(), start_dir, QString::fromLatin1(kFilter));
  dialog.setAcceptMode(mode);
  // The commands test for existence and ask before overwriting themselves.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}
}  // namespace

QString QtFileChooser::choose_open(const QString& start_dir) {
  return run(parent_, start_dir, QFileDialog::AcceptOpen);
}

QString QtFileChooser::choose_save(const QString& start_dir) {
  return run(parent_, start_dir, QFileDialog::AcceptSave);
}

}  // namespace ktx37
