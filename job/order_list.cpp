#include "job/order_list.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "job/job_messages.h"
#include "job/text_decoding.h"

namespace ktx37 {

namespace {

constexpr char kSeparators[] = {'\t', ';', ','};  // in the order that breaks a tie
constexpr int kSampleRecords = 50;                // records that the separator is judged on

struct Record {
  int line = 0;
  std::vector<std::string> cells;
};

struct Records {
  std::vector<Record> records;
  int unclosed_quote_line = 0;  // the line of a quote that the file never closes; 0 for none
};

bool is_space(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(std::string_view text, char separator) {
  // A tab that separates cells is not a space to trim.
  auto space = [separator](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The records of the text, split at the separator outside quotes. A quote opens a quoted cell
// where only spaces precede it in the cell; inside one, a doubled quote is a quote and line
// breaks belong to the cell.
Records split_records(std::string_view text, char separator, int max_records = -1) {
  Records out;
  Record record{1, {}};
  std::string cell;
  bool quoted = false;
  bool cell_quoted = false;  // the cell had a quoted part: its spaces are kept
  int quote_line = 0;
  auto end_cell = [&] {
    record.cells.push_back(cell_quoted ? std::move(cell) : trimmed(cell, separator));
    cell.clear();
    cell_quoted = false;
  };
  auto end_record = [&] {
    end_cell();
    const int next = record.line + 1;
    out.records.push_back(std::move(record));
    record = Record{next, {}};
  };
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    if (max_records >= 0 && int(out.records.size()) >= max_records) return out;
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"' && std::all_of(cell.begin(), cell.end(), is_space)) {
      cell.clear();
      quoted = cell_quoted = true;
      quote_line = record.line;
    } else if (c == separator) {
      end_cell();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      end_record();
    } else if (cell_quoted && is_space(c)) {
      // spaces between a closing quote and the separator
    } else {
      cell += c;
    }
  }
  if (quoted) out.unclosed_quote_line = quote_line;
  if (!cell.empty() || cell_quoted || !record.cells.empty()) end_record();
  return out;
}

bool is_empty(const Record& record) {
  return std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& c) { return c.empty(); });
}

// "Capcode 1", "capcode_1", " CAPCODE1 " -> "capcode1".
std::string header_key(std::string_view cell) {
  std::string key;
  for (const char c : cell)
    if (c != ' ' && c != '_' && c != '-' && c != '\t') key += char(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// The capcode slot (0-3) a header cell names, -1 for none.
int capcode_column(std::string_view cell) {
  const std::string key = header_key(cell);
  if (key == "capcode" || key == "capcode1") return 0;
  for (int slot = 1; slot < kCapcodeSlots; ++slot)
    if (key == "capcode" + std::to_string(slot + 1)) return slot;
  return -1;
}

bool is_name_column(std::string_view cell) { return header_key(cell) == "name"; }

bool is_header(const Record& record) {
  return std::any_of(record.cells.begin(), record.cells.end(),
                     [](const std::string& c) { return capcode_column(c) >= 0 || is_name_column(c); });
}

const Record* first_filled(const std::vector<Record>& records) {
  for (const Record& r : records)
    if (!is_empty(r)) return &r;
  return nullptr;
}

// The separator under which the first records read best: one that finds the header, else one
// that gives every sampled record the same number of cells (more than one); ties go to tab,
// then semicolon (whose lists often hold commas in names and numbers), then comma.
char detect_separator(std::string_view text) {
  char best = ',';
  int best_score = 0;
  for (const char separator : kSeparators) {
    const Records sample = split_records(text, separator, kSampleRecords);
    const Record* first = first_filled(sample.records);
    if (!first || first->cells.size() < 2) continue;
    int score = 1;
    const bool same_width = std::all_of(sample.records.begin(), sample.records.end(), [&](const Record& r) {
      return is_empty(r) || r.cells.size() == first->cells.size();
    });
    if (same_width) score = 2;
    if (is_header(*first)) score = 3;
    if (score > best_score) {
      best = separator;
      best_score = score;
    }
  }
  return best;
}

OrderProblem error_at(int line, std::string text) {
  return {line, ProblemKind::Error, Confirmation::None, std::move(text)};
}

// Where each column goes: a capcode slot, the name, or an extra column.
struct Columns {
  std::array<int, kCapcodeSlots> capcode{-1, -1, -1, -1};
  int name = -1;
  std::vector<int> extra;  // cell index of each extra column
  std::size_t width = 0;   // cells that the header names
};

Columns header_columns(const Record& header, OrderList& list) {
  Columns columns;
  columns.width = header.cells.size();
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string& cell = header.cells[i];
    const int slot = capcode_column(cell);
    int* target = slot >= 0 ? &columns.capcode[std::size_t(slot)] : is_name_column(cell) ? &columns.name : nullptr;
    if (!target) {
      columns.extra.push_back(int(i));
      list.extra_columns.push_back(cell.empty() ? "column " + std::to_string(i + 1) : cell);
    } else if (*target >= 0) {
      list.problems.push_back(error_at(header.line, fill_message(kListColumnTwice, {cell})));
    } else {
      *target = int(i);
    }
  }
  if (columns.capcode[0] < 0) list.problems.push_back(error_at(header.line, kListNoCapcode));
  return columns;
}

Columns headless_columns(const std::vector<Record>& records, OrderList& list) {
  Columns columns;
  columns.capcode[0] = 0;
  for (const Record& r : records) columns.width = std::max(columns.width, r.cells.size());
  for (std::size_t i = 1; i < columns.width; ++i) {
    columns.extra.push_back(int(i));
    list.extra_columns.push_back("column " + std::to_string(i + 1));
  }
  return columns;
}

// The cell moved out of the record; empty when the record is shorter.
std::string take_cell(Record& record, int index) {
  return index >= 0 && std::size_t(index) < record.cells.size() ? std::move(record.cells[std::size_t(index)])
                                                                : std::string();
}

// The line, as a spreadsheet numbers them, of the cell that goes on after `text`.
int line_after(const std::string& text) {
  return split_records(text + "x", detect_separator(text)).records.back().line;
}

}  // namespace

OrderList read_order_list(std::string_view bytes) {
  OrderList list;
  DecodedText decoded = decode_text(bytes);
  if (decoded.encoding == TextEncoding::NotText) {
    list.problems.push_back(error_at(0, kListNotText));
    return list;
  }
  if (decoded.encoding == TextEncoding::Mixed) {
    list.problems.push_back(error_at(line_after(decoded.text), kListMixed));
    return list;
  }
  list.utf8 = decoded.encoding == TextEncoding::Utf8;
  list.separator = detect_separator(decoded.text);
  Records split = split_records(decoded.text, list.separator);
  if (split.unclosed_quote_line) list.problems.push_back(error_at(split.unclosed_quote_line, kListQuote));

  std::vector<Record>& records = split.records;
  std::erase_if(records, is_empty);
  if (records.empty()) return list;
  list.has_header = is_header(records.front());
  const Columns columns = list.has_header ? header_columns(records.front(), list) : headless_columns(records, list);

  list.rows.reserve(records.size());
  for (std::size_t i = list.has_header ? 1 : 0; i < records.size(); ++i) {
    Record& record = records[i];
    OrderListRow row;
    row.line = record.line;
    for (int slot = 0; slot < kCapcodeSlots; ++slot)
      row.capcodes[std::size_t(slot)] = take_cell(record, columns.capcode[std::size_t(slot)]);
    row.name = take_cell(record, columns.name);
    row.extra.reserve(columns.extra.size());
    for (const int index : columns.extra) row.extra.push_back(take_cell(record, index));
    const bool beyond_header =
        std::any_of(record.cells.begin() + std::ptrdiff_t(std::min(columns.width, record.cells.size())),
                    record.cells.end(), [](const std::string& c) { return !c.empty(); });
    if (beyond_header)
      list.problems.push_back(error_at(
          record.line, fill_message(kListMoreCells, {list.separator == '\t' ? std::string(kListTab)
                                                                            : std::string(1, list.separator)})));
    list.rows.push_back(std::move(row));
  }
  return list;
}

}  // namespace ktx37
