/*
 * Maps an order's rows between JobRow and the columns of ktx37.rows. row_of reads a result row
 * column by column in the order of kColumns. add_row appends fields for COPY in the order of
 * kCopyColumns. Both walk the fields by position, so a change to a list of columns needs the same
 * change in the matching function. The helpers convert state names, JSON text arrays, local times
 * and 256-byte images for both directions.
 */
#include "job/shop/shop_rows.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "job/job_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_messages.h"
#include "pager/capcode.h"

namespace ktx37::shop_rows {

// Each known state's name is compared in turn; an unknown name gives nullopt, which row_of turns
// into a ShopError.
std::optional<RowState> state_of(std::string_view name) {
  for (const RowState state : {RowState::ToDo, RowState::UnderWay, RowState::Done})
    if (state_name(state) == name) return state;
  return std::nullopt;
}

std::string json_texts(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& t : texts) array.append(QString::fromStdString(t));
  return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

std::vector<std::string> texts_of_json(const std::string& json) {
  std::vector<std::string> texts;
  // Text that is not a JSON array parses to an empty array and so gives no texts; a value that is
  // not a string becomes an empty text.
  for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(json)).array())
    texts.push_back(v.toString().toStdString());
  return texts;
}

std::string instant_of(const std::string& local_time) {
  QDateTime time = QDateTime::fromString(QString::fromStdString(local_time), Qt::ISODate);
  // An empty or malformed time is replaced by now, so the timestamptz column always gets a valid
  // instant.
  if (!time.isValid()) time = QDateTime::currentDateTimeUtc();
  // For example, "2026-12-13T10:42:00+01:00" becomes "2026-12-13T09:42:00Z".
  return time.toUTC().toString(Qt::ISODate).toStdString();
}

std::optional<Table> image_of(const pg::Result& result, int r, int column) {
  if (result.is_null(r, column)) return std::nullopt;
  const std::vector<std::uint8_t> bytes = result.bytes(r, column);
  Table table{};
  // A column of any other length throws rather than being cut or padded into the table.
  if (bytes.size() != table.size()) throw ShopError(kShopImageLength);
  std::copy(bytes.begin(), bytes.end(), table.begin());
  return table;
}

JobRow row_of(const pg::Result& result, int r, int first) {
  // Column `first` holds row_no, which JobRow does not keep; c then moves one column per field.
  int c = first + 1;  // past the row's number
  JobRow row;
  row.line = static_cast<int>(result.number(r, c++));
  row.name = result.text(r, c++);
  for (auto& capcode : row.capcodes) {
    // c advances for a NULL capcode too, so the columns after it stay in place.
    if (!result.is_null(r, c)) capcode = static_cast<std::uint32_t>(result.number(r, c));
    ++c;
  }
  row.extra = texts_of_json(result.text(r, c++));
  const std::string state = result.text(r, c++);
  const auto known = state_of(state);
  if (!known) throw ShopError(fill_message(kShopUnknownState, {state}));
  row.state = *known;
  row.reason = result.text(r, c++);
  row.attempts = static_cast<int>(result.number(r, c++));
  row.time = result.text(r, c++);
  row.port = result.text(r, c++);
  row.copy = image_of(result, r, c++);
  row.image = image_of(result, r, c++);
  // The last column of kColumns, bench, is not read into the row.
  row.recorded = result.boolean(r, c++);
  row.labelled = result.boolean(r, c++);
  return row;
}

void add_row(pg::CopyRows& rows, std::int64_t order_id, int row_no, const JobRow& row,
             const std::optional<std::string>& bench, bool reuse_confirmed) {
  // order_id and row_no come from the caller, not from the JobRow.
  rows.field(order_id).field(std::int64_t{row_no}).field(std::int64_t{row.line}).field(row.name);
  for (const auto& capcode : row.capcodes)
    rows.field(capcode ? std::optional<std::int64_t>(*capcode) : std::optional<std::int64_t>());
  rows.field(json_texts(row.extra)).field(state_name(row.state)).field(row.reason).field(std::int64_t{row.attempts});
  rows.field(row.time).field(row.port);
  if (row.copy)
    rows.bytes(*row.copy);
  else
    rows.null();
  if (row.image)
    rows.bytes(*row.image);
  else
    rows.null();
  rows.field(row.recorded).field(row.labelled);
  // No bench gives NULL; the table refuses an under-way row without one.
  if (bench)
    rows.field(*bench);
  else
    rows.null();
  rows.field(reuse_confirmed);
  // The row ends after the twentieth field, matching kCopyColumns.
  rows.end_row();
}

// A row without capcode 1 prints as capcode 0.
std::string capcode1_text(const JobRow& row) { return capcode_text(row.capcodes[0].value_or(0)); }

// A one-row job lets row_image build the image with the same code as for a job file, taking row 0.
Table image_for(const Table& template_table, const JobRow& row) {
  Job one;
  one.template_table = template_table;
  one.rows.push_back(row);
  return row_image(one, 0);
}

}  // namespace ktx37::shop_rows
