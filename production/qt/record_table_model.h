#pragma once
// The programming record as a table for its viewer: newest line first, fields decoded only for
// the rows on screen, and narrowed to the lines that match what the operator types.

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <vector>

#include "production/record_reader.h"

namespace ktx37 {

class RecordTableModel : public QAbstractTableModel {
 public:
  explicit RecordTableModel(RecordFile record, QObject* parent = nullptr);

  // Shows only the lines that match (see matching_lines); empty shows all.
  void set_filter(const QString& typed);
  const RecordFile& record() const { return record_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The record's field shown at that row and column.
  QString text(int row, int column) const;

 private:
  std::size_t line_of(int row) const;

  RecordFile record_;
  bool filtered_ = false;
  std::vector<std::uint32_t> shown_;  // the matching lines, oldest first, when filtered
};

}  // namespace ktx37
