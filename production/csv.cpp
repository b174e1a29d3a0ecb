/*
 * Writes and reads the record's CSV text. csv_field guards and quotes one value, csv_line joins
 * the fields of a line, and csv_rows splits a text back into rows of fields.
 */
#include "production/csv.h"

namespace ktx37 {

std::string csv_field(std::string_view value) {
  std::string text;
  // The apostrophe is added before the quoting test, so it lands inside the quotes when both
  // apply: "-5,1" becomes "'-5,1" in quotes.
  if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos) text = "'";
  text += value;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string csv_line(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += csv_field(fields[i]);
  }
  return line + "\r\n";
}

// Inside quotes, only a lone quote ends the quoted run. A quote in the middle of an unquoted field
// also opens a run, so a"b"c reads as abc.
std::vector<std::vector<std::string>> csv_rows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  // A line with no content never sets this, so blank lines make no row.
  bool any = false;  // the line has begun
  auto end_field = [&] {
    row.push_back(std::move(field));
    field.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"')
        field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else
        quoted = false;
      continue;
    }
    if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      end_field();
      any = true;
    } else if (c == '\r' || c == '\n') {
      // CR LF counts as one line break, not as a break followed by a blank line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (any) {
        end_field();
        rows.push_back(std::move(row));
        row.clear();
      }
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // The last line is kept even without a closing line break.
  if (any) {
    end_field();
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ktx37
