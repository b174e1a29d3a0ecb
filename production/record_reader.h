#pragma once
// The programming record read for looking through it: the file's bytes are kept once with an
// index of where each line's fields begin, and a field is decoded only when it is asked for,
// so that a record of years of work opens at once and takes little more memory than its file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ktx37 {

class RecordFile {
 public:
  // The largest record that is read: the index keeps 32-bit offsets.
  static constexpr std::uint64_t kMaxBytes = 0xFFFFFFFEu;

  RecordFile() = default;  // a record without header and lines
  // Lines as the record writes them (CSV, fields quoted as needed, CR LF); blank lines are
  // skipped. A quote left open to the end of the text ends at its line's break instead, so that
  // one damaged line never swallows the lines after it. Bytes past kMaxBytes are not read.
  explicit RecordFile(std::string bytes);

  // The header's names; fields that lines carry beyond them are named "job" and "row" after a
  // header that ends with "backup" (an order's press), else by their column number from 1.
  int column_count() const { return static_cast<int>(names_.size()); }
  const std::string& column_name(int column) const { return names_[static_cast<std::size_t>(column)]; }
  // The column of that name; -1 when there is none.
  int column(std::string_view name) const;

  // The lines after the header, oldest first as the record grows.
  std::size_t line_count() const { return line_count_; }
  int field_count(std::size_t line) const;
  // A field as it was recorded: quotes undone and the formula guard (a leading apostrophe before
  // = + - @ tab or carriage return) taken off; empty beyond the line's fields.
  std::string field(std::size_t line, int column) const;
  // The line's bytes as they stand in the file, without its line break.
  std::string_view raw_line(std::size_t line) const;

 private:
  std::size_t scan_line(std::size_t pos, bool breaks_in_quotes);
  std::string_view raw_field(std::size_t index_line, int column) const;

  std::string bytes_;
  // Per line: where each field begins, then one past its last field's end plus one (where a
  // following field would begin); a field ends one byte before the next one begins.
  std::vector<std::uint32_t> field_starts_;
  // Per line (the header first), the index of its first field in field_starts_, and one more.
  std::vector<std::uint32_t> line_firsts_;
  std::vector<std::string> names_;
  std::size_t line_count_ = 0;
};

// A field's text as the record wrote it: quotes undone, the formula guard taken off.
std::string decode_record_field(std::string_view raw);

struct RecordRead {
  std::optional<RecordFile> record;  // nullopt when the file exists and cannot be read
  std::string error;                 // why it cannot be read
};
// A record file that does not exist yet reads as an empty record.
RecordRead read_record_file(const std::filesystem::path& file);

}  // namespace ktx37
