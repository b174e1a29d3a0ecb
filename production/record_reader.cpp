/*
 * Indexes the record's CSV bytes without copying fields. scan_line appends each field's start to
 * field_starts_ and each line's first index to line_firsts_. field and raw_line later slice bytes_
 * through that index, undoing quotes and the formula guard only on request. read_record_file
 * checks the file's kind and size before building a RecordFile.
 */
#include "production/record_reader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "files/errno_text.h"
#include "production/record_line.h"

namespace ktx37 {

namespace {
// What the record puts before a value that a spreadsheet would take for a formula.
constexpr char kFormulaGuard = '\'';
constexpr std::string_view kGuardedFirsts = "=+-@\t\r";
}  // namespace

std::string decode_record_field(std::string_view raw) {
  std::string text;
  if (raw.find('"') == std::string_view::npos) {
    text = raw;
  } else {
    text.reserve(raw.size());
    bool quoted = false;
    // A quote toggles quoting wherever it stands, and only inside quotes does a pair give one
    // literal quote. So "a ""b"", c" gives a "b", c, while ab"c gives abc.
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '"') {
        text += raw[i];
      } else if (quoted && i + 1 < raw.size() && raw[i + 1] == '"') {
        text += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    }
  }
  // The guard comes off only before the listed characters: '=1 becomes =1, but 'abc keeps its
  // apostrophe.
  if (text.size() >= 2 && text[0] == kFormulaGuard && kGuardedFirsts.find(text[1]) != std::string_view::npos)
    text.erase(0, 1);
  return text;
}

RecordFile::RecordFile(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() > kMaxBytes) bytes_.resize(kMaxBytes);
  // One allocation each for a record whose lines are like its header.
  const auto breaks = static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '\n')) + 1;
  line_firsts_.reserve(breaks + 1);
  // The header is scanned first so that its field count can size field_starts_ for the whole file.
  std::size_t pos = scan_line(0, true);
  // A field takes at least its comma or line break.
  if (!field_starts_.empty())
    field_starts_.reserve(std::min(field_starts_.size() * (breaks + 1), bytes_.size() + 2 * breaks));
  while (pos < bytes_.size()) pos = scan_line(pos, true);
  line_firsts_.push_back(static_cast<std::uint32_t>(field_starts_.size()));
  if (line_firsts_.size() < 2) return;  // no header
  line_count_ = line_firsts_.size() - 2;

  // Each line holds one entry past its fields, hence the minus one. A header a,b,c gives four
  // entries and three fields.
  const int header_fields = static_cast<int>(line_firsts_[1] - line_firsts_[0] - 1);
  int widest = header_fields;
  for (std::size_t i = 1; i + 1 < line_firsts_.size(); ++i)
    widest = std::max(widest, static_cast<int>(line_firsts_[i + 1] - line_firsts_[i] - 1));
  for (int c = 0; c < header_fields; ++c) names_.push_back(decode_record_field(raw_field(0, c)));
  const bool order_columns = !names_.empty() && names_.back() == kRecordBackupColumn;
  // After a header ending in backup, the first two extra columns are named job and row. Any other
  // extra column c is named c+1, so with 3 header fields a 5-field line adds "4" and "5".
  for (int c = header_fields; c < widest; ++c) {
    if (order_columns && c == header_fields)
      names_.emplace_back(kRecordJobColumn);
    else if (order_columns && c == header_fields + 1)
      names_.emplace_back(kRecordRowColumn);
    else
      names_.push_back(std::to_string(c + 1));
  }
}

std::size_t RecordFile::scan_line(std::size_t pos, bool breaks_in_quotes) {
  const std::size_t n = bytes_.size();
  const auto is_break = [](char c) { return c == '\r' || c == '\n'; };
  while (pos < n && is_break(bytes_[pos])) ++pos;  // blank lines
  if (pos == n) return n;
  const std::size_t first = field_starts_.size();
  line_firsts_.push_back(static_cast<std::uint32_t>(first));
  field_starts_.push_back(static_cast<std::uint32_t>(pos));
  bool quoted = false;
  std::size_t opened = pos;  // where the last quote opened
  std::size_t i = pos;
  for (; i < n; ++i) {
    const char c = bytes_[i];
    if (c == '"') {
      // A doubled quote inside quotes turns quoting off and on again: the same as a quote.
      if (!quoted) opened = i;
      quoted = !quoted;
    } else if (quoted && !(is_break(c) && !breaks_in_quotes)) {
      continue;
    } else if (c == ',') {
      field_starts_.push_back(static_cast<std::uint32_t>(i + 1));
    } else if (is_break(c)) {
      break;
    }
  }
  // A quote still open at the end of the text, with a line break after it, would swallow later
  // lines. So this line's entries are undone and the line is scanned again with breaks ending it.
  // That second pass never recurses.
  if (quoted && breaks_in_quotes &&
      std::find_if(bytes_.begin() + static_cast<std::ptrdiff_t>(opened), bytes_.end(), is_break) != bytes_.end()) {
    field_starts_.resize(first);
    line_firsts_.pop_back();
    return scan_line(pos, false);
  }
  // The end entry sits one past the break, or at n+1 at the end of the text, so a field always
  // ends one byte before the next entry.
  field_starts_.push_back(static_cast<std::uint32_t>(i + 1));
  // CR LF counts as one break.
  if (i < n && bytes_[i] == '\r' && i + 1 < n && bytes_[i + 1] == '\n') ++i;
  return i + 1;
}

int RecordFile::column(std::string_view name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

int RecordFile::field_count(std::size_t line) const {
  return static_cast<int>(line_firsts_[line + 2] - line_firsts_[line + 1] - 1);
}

std::string_view RecordFile::raw_field(std::size_t index_line, int column) const {
  const std::uint32_t first = line_firsts_[index_line];
  // index_line counts the header as 0. A negative column, or one at or past the line's field
  // count, gives an empty view.
  if (column < 0 || static_cast<std::uint32_t>(column) + 1 >= line_firsts_[index_line + 1] - first) return {};
  const std::uint32_t begin = field_starts_[first + static_cast<std::uint32_t>(column)];
  const std::uint32_t end = field_starts_[first + static_cast<std::uint32_t>(column) + 1] - 1;
  return std::string_view(bytes_).substr(begin, end - begin);
}

std::string RecordFile::field(std::size_t line, int column) const {
  return decode_record_field(raw_field(line + 1, column));
}

std::string_view RecordFile::raw_line(std::size_t line) const {
  const std::uint32_t begin = field_starts_[line_firsts_[line + 1]];
  // The end is the last field's end, so the line break is left out.
  const std::uint32_t end = field_starts_[line_firsts_[line + 2] - 1] - 1;
  return std::string_view(bytes_).substr(begin, end - begin);
}

RecordRead read_record_file(const std::filesystem::path& file) {
  RecordRead result;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // Not-found is tested before ec, so a missing file reads as an empty record rather than an
  // error.
  if (status.type() == std::filesystem::file_type::not_found) {
    result.record.emplace();  // nothing recorded yet
    return result;
  }
  if (ec) {
    result.error = ec.message();
    return result;
  }
  if (std::filesystem::is_directory(status)) {
    result.error = errno_text(EISDIR);
    return result;
  }
  // A pipe or a device would be read without end.
  if (!std::filesystem::is_regular_file(status)) {
    result.error = kNotARegularFile;
    return result;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    result.error = ec.message();
    return result;
  }
  if (size > RecordFile::kMaxBytes) {
    result.error = errno_text(EFBIG);
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // EACCES is used when errno is zero after a failed open.
    result.error = errno_text(errno ? errno : EACCES);
    return result;
  }
  // A line that another program appends meanwhile is read next time.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (in.bad()) {
    result.error = errno_text(errno ? errno : EIO);
    return result;
  }
  // gcount trims the buffer when the file shrank between file_size and the read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  result.record.emplace(std::move(bytes));
  return result;
}

}  // namespace ktx37
