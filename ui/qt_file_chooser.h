/*
 * A file chooser that opens QFileDialog windows with one filter over a parent that can be set or
 * replaced after construction.
 */
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "ui/file_chooser.h"

namespace ktx37 {

// Only marked for translation here; the constructor's default argument translates it in the
// "Form1" context.
inline constexpr const char* kTableFilter = QT_TRANSLATE_NOOP("Form1", "Table files (*.tbl)");

// QFileDialog windows with one filter, by default the table files'.
class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent = nullptr, QString filter = QCoreApplication::translate("Form1", kTableFilter))
      : parent_(parent), filter_(std::move(filter)) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  QString choose_open(const QString& start_dir) override;
  QString choose_save(const QString& start_dir) override;

 private:
  // A QPointer becomes null when its widget is destroyed, so a chooser that outlives its window
  // opens dialogs without a parent.
  QPointer<QWidget> parent_;
  QString filter_;
};

}  // namespace ktx37
