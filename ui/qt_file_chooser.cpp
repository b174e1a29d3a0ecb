/*
 * Runs one modal QFileDialog over the chooser's parent with its filter, for opening or for saving,
 * and gives back the first selected path; cancelling, or accepting with nothing selected, gives an
 * empty string.
 */
#include "ui/qt_file_chooser.h"

#include <QFileDialog>

namespace ktx37 {

namespace {
QString run(QWidget* parent, const QString& start_dir, const QString& filter, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString(), start_dir, filter);
  dialog.setAcceptMode(mode);
  // The commands test for existence and ask before overwriting themselves.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Any dialog outcome other than Accepted counts as a cancel, so callers test the result for
  // emptiness.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}
}  // namespace

QString QtFileChooser::choose_open(const QString& start_dir) {
  return run(parent_, start_dir, filter_, QFileDialog::AcceptOpen);
}

QString QtFileChooser::choose_save(const QString& start_dir) {
  return run(parent_, start_dir, filter_, QFileDialog::AcceptSave);
}

}  // namespace ktx37
