/*
 * Feeds the job window's table from a Job that the model only points at. show_job resets the model
 * to a new job, and rows_changed or row_changed tell the view to repaint rows after their state
 * changes in place. data answers the background, foreground and display roles for each cell,
 * taking the colour and state text from the row's state. The Bench column and its header exist
 * only while a bench list is given.
 */
#include "ui/job/job_rows_model.h"

#include <QCoreApplication>

#include "job/job_file.h"
#include "pager/capcode.h"
#include "table/qt/translated_text.h"

namespace ktx37 {

namespace {
const QColor kToDo(0xFF, 0xFF, 0xFF);
const QColor kFailed(0xF4, 0xB4, 0xB4);
const QColor kUnderWay(0xFF, 0xE8, 0x99);
const QColor kDone(0xB8, 0xE6, 0xB8);
}  // namespace

QColor row_colour(const JobRow& row) {
  // Failure is checked before the state, so a row that row_failed reports is red whatever its
  // state.
  if (row_failed(row)) return kFailed;
  switch (row.state) {
    case RowState::Done: return kDone;
    case RowState::UnderWay: return kUnderWay;
    case RowState::ToDo: break;
  }
  return kToDo;
}

QString row_state_text(const JobRow& row) {
  if (row_failed(row))
    return QCoreApplication::translate("JobWindow", "failed: %1").arg(translated_text("Message", row.reason));
  switch (row.state) {
    case RowState::Done: return QCoreApplication::translate("JobWindow", "done");
    case RowState::UnderWay: return QCoreApplication::translate("JobWindow", "under way");
    case RowState::ToDo: break;
  }
  return QCoreApplication::translate("JobWindow", "to do");
}

void JobRowsModel::show_job(const Job* job, const std::vector<std::string>* benches) {
  // Views drop every index they held between the begin and end of the reset, so no view reads the
  // old job once the pointers change.
  beginResetModel();
  job_ = job;
  benches_ = benches;
  endResetModel();
}

void JobRowsModel::rows_changed() {
  // Guarded because an empty model would make index(-1, ...) and an invalid range.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void JobRowsModel::row_changed(std::size_t index) {
  const int row = static_cast<int>(index);
  emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
}

int JobRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !job_ ? 0 : static_cast<int>(job_->rows.size());
}

int JobRowsModel::columnCount(const QModelIndex& parent) const {
  // Bench equals ColumnCount, so with benches the model has 8 + 1 = 9 columns and Bench is the
  // last one.
  return parent.isValid() ? 0 : ColumnCount + (benches_ ? 1 : 0);
}

QVariant JobRowsModel::data(const QModelIndex& index, int role) const {
  // Also rejects rows past the end, for an index the view kept from before a change.
  if (!job_ || !index.isValid() || index.row() >= rowCount()) return {};
  const JobRow& row = job_->rows[static_cast<std::size_t>(index.row())];
  if (role == Qt::BackgroundRole) return row_colour(row);
  // The text is forced to black because the light state tints stay the same under any palette,
  // including a dark one.
  if (role == Qt::ForegroundRole) return QColor(Qt::black);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case RowNumber: return index.row() + 1;
    case Line: return row.line;
    case Name: return QString::fromStdString(row.name);
    case Capcode1:
    case Capcode2:
    case Capcode3:
    case Capcode4: {
      // Capcode1..Capcode4 map to slots 0..3; for example, Capcode3 is 5 - 3 = slot 2. An empty
      // slot shows as blank.
      const auto& capcode = row.capcodes[static_cast<std::size_t>(index.column() - Capcode1)];
      return capcode ? QString::fromStdString(capcode_text(*capcode)) : QString();
    }
    case State: return row_state_text(row);
    case Bench: {
      const auto at = static_cast<std::size_t>(index.row());
      // A bench list shorter than the rows shows blank rather than reading past its end.
      return benches_ && at < benches_->size() ? QString::fromStdString((*benches_)[at]) : QString();
    }
    default: return {};
  }
}

QVariant JobRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  static const char* const kHeaders[] = {
      QT_TRANSLATE_NOOP("JobWindow", "Row"),       QT_TRANSLATE_NOOP("JobWindow", "Line"),
      QT_TRANSLATE_NOOP("JobWindow", "Name"),      QT_TRANSLATE_NOOP("JobWindow", "Capcode 1"),
      QT_TRANSLATE_NOOP("JobWindow", "Capcode 2"), QT_TRANSLATE_NOOP("JobWindow", "Capcode 3"),
      QT_TRANSLATE_NOOP("JobWindow", "Capcode 4"), QT_TRANSLATE_NOOP("JobWindow", "State"),
      QT_TRANSLATE_NOOP("JobWindow", "Bench")};
  // The bound is columnCount, not the size of kHeaders, so "Bench" is offered only while the
  // column exists.
  if (section < 0 || section >= columnCount()) return {};
  return QCoreApplication::translate("JobWindow", kHeaders[section]);
}

}  // namespace ktx37
