#pragma once
// The open and save dialogs of the File menu, behind an interface so that tests can choose paths.

#include <QString>

namespace ktx37 {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The path the operator confirmed, or an empty string when the dialog was cancelled.
  // Neither dialog checks that the file exists or asks before overwriting: the commands do.
  virtual QString choose_open(const QString& start_dir) = 0;
  virtual QString choose_save(const QString& start_dir) = 0;
};

}  // namespace ktx37
