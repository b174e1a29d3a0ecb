/*
 * The record viewer reads the record file once into a RecordTableModel that the dialog owns. Each
 * change in the filter box narrows the model and rewrites the count label, which shows either the
 * lines shown against all lines or why the file could not be read. Key presses in the filter box
 * are caught before it sees them, so Esc, Down and Enter can clear the filter or move into the
 * table.
 */
#include "ui/record_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "files/qt/local_path.h"
#include "production/qt/record_table_model.h"

namespace ktx37 {

namespace {
// Columns are sized from their header and the newest rows: measuring every row of a record of
// years would take seconds.
constexpr int kRowsMeasured = 200;
// Caps a column, so that one long text does not push the other columns out of view.
constexpr int kWidestColumn = 480;
constexpr int kCellPadding = 16;

// The singular form follows the total, not the shown count: 1 of 120 gives "1 of 120 lines", and
// an unfiltered record of one line gives "1 line".
QString count_text(int shown, std::size_t total, bool filtered) {
  const bool one = total == 1;
  if (!filtered) return (one ? RecordDialog::tr("%1 line") : RecordDialog::tr("%1 lines")).arg(total);
  return (one ? RecordDialog::tr("%1 of %2 line") : RecordDialog::tr("%1 of %2 lines")).arg(shown).arg(total);
}

// The record's columns as the viewer's header names them (the record's own names in English).
[[maybe_unused]] constexpr const char* kColumnCaptions[] = {
    QT_TRANSLATE_NOOP("RecordColumn", "time"),
    QT_TRANSLATE_NOOP("RecordColumn", "program"),
    QT_TRANSLATE_NOOP("RecordColumn", "command"),
    QT_TRANSLATE_NOOP("RecordColumn", "port"),
    QT_TRANSLATE_NOOP("RecordColumn", "outcome"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.1.capcode"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.1.enabled"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.2.capcode"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.2.enabled"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.3.capcode"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.3.enabled"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.4.capcode"),
    QT_TRANSLATE_NOOP("RecordColumn", "capcodes.4.enabled"),
    QT_TRANSLATE_NOOP("RecordColumn", "frequency_hz"),
    QT_TRANSLATE_NOOP("RecordColumn", "band_name"),
    QT_TRANSLATE_NOOP("RecordColumn", "baud"),
    QT_TRANSLATE_NOOP("RecordColumn", "backup"),
    QT_TRANSLATE_NOOP("RecordColumn", "job"),
    QT_TRANSLATE_NOOP("RecordColumn", "row"),
};
}  // namespace

RecordDialog::RecordDialog(const QString& record_file, std::function<void(const QString&)> open_folder, QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmRecord");
  setWindowTitle(tr(kRecordDialogTitle));

  // A failed read still builds the dialog: the model gets an empty record, and the error is kept
  // for the count label.
  RecordRead read = read_record_file(local_path(record_file));
  if (!read.record) read_error_ = QString::fromStdString(read.error);
  model_ = new RecordTableModel(read.record ? std::move(*read.record) : RecordFile(), this);

  filter_ = new QLineEdit(this);
  filter_->setObjectName("txtFind");
  filter_->setPlaceholderText(tr(kRecordFilterPlaceholder));
  filter_->setAccessibleName(tr(kRecordFilterPlaceholder));
  filter_->setClearButtonEnabled(true);
  // Lets eventFilter see the box's key presses before the line edit handles them.
  filter_->installEventFilter(this);
  count_ = new QLabel(this);
  count_->setObjectName("lblCount");

  table_ = new QTableView(this);
  table_->setObjectName("grdRecord");
  table_->setAccessibleName(tr(kRecordDialogTitle));
  table_->setModel(model_);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* folder = buttons->addButton(tr(kOpenFolderCaption), QDialogButtonBox::ActionRole);
  folder->setObjectName("cmdOpenFolder");
  // Without this, the button could become the default and take an Enter meant for the filter.
  folder->setAutoDefault(false);
  // Taken from the path as given and captured by value, so the button opens that folder even after
  // the constructor returns.
  const QString dir = QFileInfo(record_file).absolutePath();
  connect(folder, &QPushButton::clicked, this, [open_folder, dir] { open_folder(dir); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The operator opens the record to look something up: the filter takes the keys at once.
  connect(filter_, &QLineEdit::textChanged, this, [this] { apply_filter(); });
  // The platform's Find key (Ctrl+F on most desktops) jumps back to the filter and selects its
  // text for retyping.
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(filter_, 1);
  top->addWidget(count_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  // Runs once before any typing so the label is filled at once; the columns are then measured on
  // the unfiltered model, whose first rows are the newest lines.
  apply_filter();
  size_columns();
  filter_->setFocus(Qt::OtherFocusReason);
  resize(900, 400);
}

void RecordDialog::apply_filter() {
  model_->set_filter(filter_->text());
  // On a read error the label keeps showing the error whatever the filter holds.
  if (!read_error_.isEmpty()) {
    count_->setText(tr("The record cannot be read: %1").arg(read_error_));
    return;
  }
  // Text made only of blanks does not count as a filter for the label.
  count_->setText(count_text(model_->rowCount(), model_->record().line_count(), !filter_->text().trimmed().isEmpty()));
}

void RecordDialog::size_columns() {
  const QFontMetrics cells(table_->font());
  const QFontMetrics header(table_->horizontalHeader()->font());
  // A record shorter than the limit is measured whole.
  const int rows = std::min(model_->rowCount(), kRowsMeasured);
  for (int column = 0; column < model_->columnCount(); ++column) {
    int width = header.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < rows; ++row) width = std::max(width, cells.horizontalAdvance(model_->text(row, column)));
    // Example: a 60 px header over a widest cell of 500 px gives min(516, 480) = 480 px.
    table_->setColumnWidth(column, std::min(width + kCellPadding, kWidestColumn));
  }
}

bool RecordDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the filter box are handled; every other event goes on to QDialog.
  if (watched == filter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Esc empties the filter first; on an empty filter it closes the dialog as usual.
    if (key == Qt::Key_Escape && !filter_->text().isEmpty()) {
      filter_->clear();
      return true;
    }
    // Down, or Enter after a capcode, goes from the filter into the lines found; Enter never
    // closes the dialog while the operator types.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // With no lines found, Enter is swallowed so it reaches no button of the dialog.
    if (enter && model_->rowCount() == 0) return true;
    if ((key == Qt::Key_Down || enter) && model_->rowCount() > 0) {
      table_->setFocus(Qt::TabFocusReason);
      // Selects the top row, the newest line found, so the arrow keys continue from there.
      table_->selectRow(0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Opened as a file URL, which the desktop hands to its file manager.
void open_folder_in_file_manager(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

}  // namespace ktx37
