#include "ui/job/job_rows_model.h"

#include "job/job_file.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {
const QColor kToDo(0xFF, 0xFF, 0xFF);
const QColor kFailed(0xF4, 0xB4, 0xB4);
const QColor kUnderWay(0xFF, 0xE8, 0x99);
const QColor kDone(0xB8, 0xE6, 0xB8);
}  // namespace

QColor row_colour(const JobRow& row) {
  if (row_failed(row)) return kFailed;
  switch (row.state) {
    case RowState::Done: return kDone;
    case RowState::UnderWay: return kUnderWay;
    case RowState::ToDo: break;
  }
  return kToDo;
}

QString row_state_text(const JobRow& row) {
  if (row_failed(row)) return QStringLiteral("failed: ") + QString::fromStdString(row.reason);
  return QString::fromUtf8(state_name(row.state).data(), static_cast<qsizetype>(state_name(row.state).size()));
}

void JobRowsModel::show_job(const Job* job) {
  beginResetModel();
  job_ = job;
  endResetModel();
}

void JobRowsModel::row_changed(std::size_t index) {
  const int row = static_cast<int>(index);
  emit dataChanged(this->index(row, 0), this->index(row, ColumnCount - 1));
}

int JobRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !job_ ? 0 : static_cast<int>(job_->rows.size());
}

int JobRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant JobRowsModel::data(const QModelIndex& index, int role) const {
  if (!job_ || !index.isValid() || index.row() >= rowCount()) return {};
  const JobRow& row = job_->rows[static_cast<std::size_t>(index.row())];
  if (role == Qt::BackgroundRole) return row_colour(row);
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
      const auto& capcode = row.capcodes[static_cast<std::size_t>(index.column() - Capcode1)];
      return capcode ? QString::fromStdString(capcode_text(*capcode)) : QString();
    }
    case State: return row_state_text(row);
    default: return {};
  }
}

QVariant JobRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  static const char* const kHeaders[] = {"Row",       "Line",      "Name",      "Capcode 1",
                                         "Capcode 2", "Capcode 3", "Capcode 4", "State"};
  if (section < 0 || section >= ColumnCount) return {};
  return QString::fromLatin1(kHeaders[section]);
}

}  // namespace ktx37
