#pragma once
// "Programming Record...": the lines of the programming record, newest first, in a table that
// a filter box narrows to a capcode or any text, with a button that opens the folder that holds
// the record.

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QTableView;

namespace ktx37 {

class RecordTableModel;

inline constexpr const char* kRecordDialogTitle = QT_TRANSLATE_NOOP("RecordDialog", "Programming Record");
inline constexpr const char* kOpenFolderCaption = QT_TRANSLATE_NOOP("RecordDialog", "Open Folder");
inline constexpr const char* kRecordFilterPlaceholder = QT_TRANSLATE_NOOP("RecordDialog", "Find capcode or text");

class RecordDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(RecordDialog)

 public:
  // `open_folder` shows a folder in the system's file manager.
  RecordDialog(const QString& record_file, std::function<void(const QString&)> open_folder, QWidget* parent = nullptr);

  QTableView* table() const { return table_; }
  QLineEdit* filter() const { return filter_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply_filter();
  void size_columns();

  RecordTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QLabel* count_ = nullptr;
  QString read_error_;
};

// The system's file manager on a folder.
void open_folder_in_file_manager(const QString& folder);

}  // namespace ktx37
