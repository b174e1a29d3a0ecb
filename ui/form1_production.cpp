// The Pager menu's production items: "Keep A Copy Before Write", remembered between runs, and
// "Programming Record...", and "Program A List...", which opens the job window.

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "production/qt/user_files.h"
#include "ui/background.h"
#include "ui/form1.h"
#include "ui/record_dialog.h"

namespace ktx37 {

namespace {
constexpr const char* kKeepCopyKey = "pager/keep_copy_before_write";

// The window's settings of the current user.
bool setting(const char* key) {
  return QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")).value(key, false).toBool();
}
void store_setting(const char* key, bool on) {
  QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")).setValue(key, on);
}
}  // namespace

void Form1::build_production_items(QMenu* pager) {
  pager->addSeparator();
  keep_copy_ = pager->addAction(tr("Keep A Copy Before Write"));
  keep_copy_->setObjectName(QStringLiteral("mnuKeepCopy"));
  keep_copy_->setCheckable(true);
  keep_copy_->setChecked(setting(kKeepCopyKey));  // off on first start
  connect(keep_copy_, &QAction::toggled, this, [](bool on) { store_setting(kKeepCopyKey, on); });

  QAction* record = pager->addAction(tr("Programming Record..."));
  record->setObjectName(QStringLiteral("mnuRecord"));
  connect(record, &QAction::triggered, this, [this] { show_programming_record(); });

  QAction* list = pager->addAction(tr("Program A List..."));
  list->setObjectName(QStringLiteral("mnuProgramList"));
  connect(list, &QAction::triggered, this, [this] { program_list(); });
}

bool Form1::keep_copy_before_write() const { return keep_copy_ && keep_copy_->isChecked(); }

void Form1::show_programming_record() {
  picTabBack_->setFocus();
  RecordDialog dialog(record_file_name(), folder_opener_ ? folder_opener_ : open_folder_in_file_manager, this);
  dialog.exec();
}

void Form1::program_list() {
  picTabBack_->setFocus();
  // A frequency the operator has just typed and the window refused is not the order's.
  if (frequency_vetoes_command()) return;
  if (list_runner_) list_runner_();
}

}  // namespace ktx37
