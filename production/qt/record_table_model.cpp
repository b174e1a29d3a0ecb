/*
 * Presents a RecordFile as a flat Qt table, newest line first. line_of maps each view row either
 * straight to a record line or through the matching lines that set_filter keeps. A field is
 * decoded only when the view asks for its cell.
 */
#include "production/qt/record_table_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "production/qt/record_filter.h"

namespace ktx37 {

RecordTableModel::RecordTableModel(RecordFile record, QObject* parent)
    : QAbstractTableModel(parent), record_(std::move(record)) {}

// A model reset is needed because the row count and every row's line change at once. A blank
// filter clears shown_ instead of listing every line.
void RecordTableModel::set_filter(const QString& typed) {
  beginResetModel();
  filtered_ = !typed.trimmed().isEmpty();
  shown_ = filtered_ ? matching_lines(record_, typed) : std::vector<std::uint32_t>();
  endResetModel();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  const std::size_t rows = filtered_ ? shown_.size() : record_.line_count();
  // Qt counts rows as int, so a larger count is clamped to INT_MAX.
  return static_cast<int>(std::min<std::size_t>(rows, INT_MAX));
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : record_.column_count();
}

std::size_t RecordTableModel::line_of(int row) const {
  // Newest first: the record grows at its end.
  const auto back = static_cast<std::size_t>(row);
  return filtered_ ? shown_[shown_.size() - 1 - back] : record_.line_count() - 1 - back;
}

QString RecordTableModel::text(int row, int column) const {
  const std::string field = record_.field(line_of(row), column);
  return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  return text(index.row(), index.column());
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the on-screen order, newest first.
  if (orientation == Qt::Vertical) return section + 1;
  // The window names the record's columns in its language (ui/record_dialog.cpp lists them).
  return QCoreApplication::translate("RecordColumn", record_.column_name(section).c_str());
}

}  // namespace ktx37
