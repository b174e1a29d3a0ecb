#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/file_chooser.h"

namespace ktx37 {

// QFileDialog windows with the filter "Table files (*.tbl)".
class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  QString choose_open(const QString& start_dir) override;
  QString choose_save(const QString& start_dir) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace ktx37
