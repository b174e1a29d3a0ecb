/*
 * Decides which record lines match what the operator typed. Nothing typed gives every line. All
 * digits within kCapcodeMax are looked up by numeric value in the capcode columns. Anything else
 * is searched in each decoded field, whatever its case, after a quick scan of the raw line bytes
 * drops lines that cannot hold the text.
 */
#include "production/qt/record_filter.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "pager/capcode.h"
#include "production/record_line.h"
#include "table/fields.h"

namespace ktx37 {

namespace {
// Reads a field as a whole non-negative number. Empty text, trailing characters, a negative value
// or overflow give nullopt. Leading zeros are accepted, so "0001000" gives 1000.
std::optional<std::int64_t> digits_value(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Typed digits that can be a capcode; leading zeros are how shops often write them.
std::optional<std::int64_t> typed_capcode(const QString& query) {
  // Only ASCII digits qualify, so "+1000" or "10 00" are searched as text. A number that
  // toLongLong cannot hold, or one above kCapcodeMax, is searched as text too.
  if (!std::all_of(query.begin(), query.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return std::nullopt;
  bool ok = false;
  const qlonglong value = query.toLongLong(&ok);
  if (!ok || value > kCapcodeMax) return std::nullopt;
  return value;
}

// Columns are looked up once by name, and a slot that the header lacks is skipped. A line matches
// when any remaining column's field equals the capcode numerically.
std::vector<std::uint32_t> lines_with_capcode(const RecordFile& record, std::int64_t capcode) {
  std::vector<int> columns;
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    if (const int column = record.column(record_capcode_column(slot)); column >= 0) columns.push_back(column);
  std::vector<std::uint32_t> lines;
  for (std::size_t line = 0; line < record.line_count(); ++line) {
    const bool found = std::any_of(columns.begin(), columns.end(),
                                   [&](int column) { return digits_value(record.field(line, column)) == capcode; });
    if (found) lines.push_back(static_cast<std::uint32_t>(line));
  }
  return lines;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool contains_ascii_any_case(std::string_view text, std::string_view lowered) {
  return std::search(text.begin(), text.end(), lowered.begin(), lowered.end(),
                     [](char a, char b) { return ascii_lower(a) == b; }) != text.end();
}

QString utf8_text(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
}  // namespace

std::vector<std::uint32_t> matching_lines(const RecordFile& record, const QString& typed) {
  const QString query = typed.trimmed();
  if (query.isEmpty()) {
    std::vector<std::uint32_t> all(record.line_count());
    for (std::size_t line = 0; line < all.size(); ++line) all[line] = static_cast<std::uint32_t>(line);
    return all;
  }
  if (const auto capcode = typed_capcode(query)) return lines_with_capcode(record, *capcode);

  // A line's bytes hold a field's text unchanged but for doubled quotes, so a line without the
  // text is passed over before its fields are decoded; ASCII is compared byte by byte.
  const bool has_quote = query.contains(QLatin1Char('"'));
  const QByteArray lowered = query.toLower().toUtf8();
  // Only an all-ASCII needle may use the byte comparison, since ascii_lower folds only A to Z.
  const bool ascii = std::all_of(lowered.begin(), lowered.end(), [](char c) { return (c & 0x80) == 0; });
  const std::string_view needle(lowered.constData(), static_cast<std::size_t>(lowered.size()));
  std::vector<std::uint32_t> lines;
  for (std::size_t line = 0; line < record.line_count(); ++line) {
    if (!has_quote) {
      const std::string_view raw = record.raw_line(line);
      if (ascii ? !contains_ascii_any_case(raw, needle) : !utf8_text(raw).contains(query, Qt::CaseInsensitive))
        continue;
    }
    // The raw scan also passes a line whose text spans a comma or quotes, so each decoded field is
    // checked. The break keeps each line listed once.
    for (int column = 0; column < record.field_count(line); ++column) {
      if (utf8_text(record.field(line, column)).contains(query, Qt::CaseInsensitive)) {
        lines.push_back(static_cast<std::uint32_t>(line));
        break;
      }
    }
  }
  return lines;
}

}  // namespace ktx37
