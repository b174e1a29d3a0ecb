#include "form/qt/table_diff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <array>

#include "form/qt/show_format.h"
#include "form/table_view.h"
#include "table/fields.h"
#include "table/text.h"

namespace ktx37 {

namespace {

constexpr int kFileBytes = kTableSize + 2;
constexpr int kBandOffset = kTableSize;
constexpr int kMutlOffset = kTableSize + 1;

using Values = std::vector<QJsonValue>;

// Every field's value after an Open of the file, in field-map order.
Values shown_values(const TableFile& file) {
  const TableView view = open_table(file);
  Values values;
  values.reserve(std::size(kFields));
  for (const Field& f : kFields) values.push_back(field_json(view, f));
  return values;
}

std::optional<std::uint8_t> byte_at(const TableFile& file, int offset) {
  if (offset == kBandOffset) return file.band;
  if (offset == kMutlOffset) return file.mutl;
  return file.table[static_cast<std::size_t>(offset)];
}

TableFile with_byte(TableFile file, int offset, std::uint8_t value) {
  if (offset == kBandOffset)
    file.band = value;
  else if (offset == kMutlOffset)
    file.mutl = value;
  else
    file.table[static_cast<std::size_t>(offset)] = value;
  return file;
}

// Whether some field shows the change of one byte: putting `value` at the offset changes a
// shown value of the file.
bool shown_in(const TableFile& file, const Values& values, int offset, std::uint8_t value) {
  return shown_values(with_byte(file, offset, value)) != values;
}

// Whether a field shows the difference of a byte present in both files: the whole change
// and each of its bits, seen from either file (two bits may together land on the same value,
// e.g. two tune codes that are both no list item).
bool difference_shown(const TableFile& a, const Values& va, const TableFile& b, const Values& vb, int offset) {
  const std::uint8_t ba = *byte_at(a, offset);
  const std::uint8_t bb = *byte_at(b, offset);
  if (!shown_in(a, va, offset, bb) && !shown_in(b, vb, offset, ba)) return false;
  for (int bit = 0; bit < 8; ++bit) {
    const auto flip = static_cast<std::uint8_t>(1u << bit);
    if (((ba ^ bb) & flip) == 0) continue;
    if (!shown_in(a, va, offset, ba ^ flip) && !shown_in(b, vb, offset, bb ^ flip)) return false;
  }
  return true;
}

QString json_text(const QJsonValue& value) {
  // A one-element array prints any value, strings quoted; the brackets are cut off.
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(text.mid(1, text.size() - 2));
}

QString hex(int value) {
  return "0x" + QString::fromStdString(hex_text(static_cast<std::uint32_t>(value))).rightJustified(2, '0');
}

QString byte_text(std::optional<std::uint8_t> byte) { return byte ? hex(*byte) : QString("none"); }

}  // namespace

TableDiff diff_tables(const TableFile& a, const TableFile& b) {
  TableDiff diff;
  const Values va = shown_values(a);
  const Values vb = shown_values(b);
  for (std::size_t i = 0; i < va.size(); ++i)
    if (va[i] != vb[i]) diff.fields.push_back({std::string(kFields[i].key), va[i], vb[i]});

  std::vector<ByteChange> differing;
  for (int offset = 0; offset < kFileBytes; ++offset) {
    const auto ba = byte_at(a, offset);
    const auto bb = byte_at(b, offset);
    if (ba == bb) continue;
    differing.push_back({offset, ba, bb});
    if (!ba || !bb || !difference_shown(a, va, b, vb, offset)) diff.bytes.push_back(differing.back());
  }
  // Changes that each show alone may cancel out together; files that differ never compare alike.
  if (diff.empty()) diff.bytes = differing;
  return diff;
}

QString diff_text(const TableDiff& diff) {
  QStringList lines;
  for (const FieldChange& c : diff.fields)
    lines << QString::fromStdString(c.key) + ": " + json_text(c.before) + " -> " + json_text(c.after);
  for (const ByteChange& c : diff.bytes)
    lines << "byte " + hex(c.offset) + ": " + byte_text(c.before) + " -> " + byte_text(c.after);
  return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

}  // namespace ktx37
