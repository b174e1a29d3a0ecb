#include "ui/record_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "production/csv.h"

namespace ktx37 {

RecordDialog::RecordDialog(const QString& record_file, std::function<void(const QString&)> open_folder, QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmRecord");
  setWindowTitle(QString::fromLatin1(kRecordDialogTitle));
  table_ = new QTableWidget(this);
  table_->setObjectName("grdRecord");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* folder = buttons->addButton(QString::fromLatin1(kOpenFolderCaption), QDialogButtonBox::ActionRole);
  folder->setObjectName("cmdOpenFolder");
  const QString dir = QFileInfo(record_file).absolutePath();
  connect(folder, &QPushButton::clicked, this, [open_folder, dir] { open_folder(dir); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  fill(record_file);
  resize(900, 400);
}

void RecordDialog::fill(const QString& record_file) {
  QFile file(record_file);
  if (!file.open(QIODevice::ReadOnly)) return;  // no record yet: an empty table
  const QByteArray bytes = file.readAll();
  const auto rows = csv_rows(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (rows.empty()) return;

  QStringList header;
  for (const std::string& name : rows.front()) header << QString::fromStdString(name);
  table_->setColumnCount(static_cast<int>(header.size()));
  table_->setHorizontalHeaderLabels(header);
  table_->setRowCount(static_cast<int>(rows.size() - 1));
  // Newest first: the record grows at its end.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const int row = static_cast<int>(rows.size() - 1 - i);
    for (std::size_t c = 0; c < rows[i].size() && c < static_cast<std::size_t>(header.size()); ++c)
      table_->setItem(row, static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(rows[i][c])));
  }
  table_->resizeColumnsToContents();
}

void open_folder_in_file_manager(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

}  // namespace ktx37
