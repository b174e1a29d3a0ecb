#pragma once
// "Programming Record...": the lines of the programming record, newest first, in a table, with
// a button that opens the folder that holds the record.

#include <QDialog>
#include <QString>

#include <functional>

class QTableWidget;

namespace ktx37 {

inline constexpr const char* kRecordDialogTitle = "Programming Record";
inline constexpr const char* kOpenFolderCaption = "Open Folder";

class RecordDialog : public QDialog {
 public:
  // `open_folder` shows a folder in the system's file manager.
  RecordDialog(const QString& record_file, std::function<void(const QString&)> open_folder, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }

 private:
  void fill(const QString& record_file);

  QTableWidget* table_ = nullptr;
};

// The system's file manager on a folder.
void open_folder_in_file_manager(const QString& folder);

}  // namespace ktx37
