#pragma once
// The rows of a job as the job window's table shows them: row, line, name, capcodes as 7 digits
// and state, each row in the colour of its state (to do, failed, under way, done); for an order of
// the shop, also the bench that holds or did each row.

#include <QAbstractTableModel>
#include <QColor>

#include "job/job.h"

namespace ktx37 {

// The colour of a row: to do white, failed red (row_failed), under way yellow, done green
// (light tints, so that the text stays readable).
QColor row_colour(const JobRow& row);
// "to do", "failed: REASON", "under way", "done".
QString row_state_text(const JobRow& row);

class JobRowsModel : public QAbstractTableModel {
 public:
  enum Column {
    RowNumber,
    Line,
    Name,
    Capcode1,
    Capcode2,
    Capcode3,
    Capcode4,
    State,
    ColumnCount,
    Bench = ColumnCount
  };

  explicit JobRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows `job` (null: none); the model reads it, the window owns it.
  // `benches` (an order of the shop: per row, "" for none) adds the column Bench.
  void show_job(const Job* job, const std::vector<std::string>* benches = nullptr);
  // Every row of the job shown may have changed, but not their number.
  void rows_changed();
  // Row `index` (0-based) has changed.
  void row_changed(std::size_t index);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const Job* job_ = nullptr;
  const std::vector<std::string>* benches_ = nullptr;
};

}  // namespace ktx37
