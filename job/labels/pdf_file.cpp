#include "job/labels/pdf_file.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace ktx37::pdf {

namespace {

// An update's end, looked for from the file's end: "startxref", the table's offset, "%%EOF".
// A file whose last update was cut short is read up to the update before; a few are tried.
constexpr int kUpdatesTried = 4;
constexpr std::string_view kEof = "%%EOF";
constexpr std::string_view kStartXref = "startxref";

std::optional<std::size_t> whole_at(std::string_view bytes, std::size_t& at) {
  skip_space(bytes, at);
  std::size_t n = 0;
  const auto [end, error] = std::from_chars(bytes.data() + at, bytes.data() + bytes.size(), n);
  if (error != std::errc() || end == bytes.data() + at) return std::nullopt;
  at = static_cast<std::size_t>(end - bytes.data());
  return n;
}

// The end of the line that starts at `at` (after %%EOF): past its line break, if any.
std::size_t past_line_end(std::string_view bytes, std::size_t at) {
  if (at < bytes.size() && bytes[at] == '\r') ++at;
  if (at < bytes.size() && bytes[at] == '\n') ++at;
  return at;
}

}  // namespace

std::optional<PdfFile> PdfFile::read(std::string_view bytes, std::string& error) {
  if (!bytes.starts_with("%PDF-")) {
    error = "it is not a PDF";
    return std::nullopt;
  }
  std::size_t search = bytes.size();
  for (int attempt = 0; attempt < kUpdatesTried && search > 0; ++attempt) {
    const std::size_t eof = bytes.rfind(kEof, search - 1);
    if (eof == std::string_view::npos) break;
    search = eof;
    const std::size_t start = bytes.rfind(kStartXref, eof);
    if (start == std::string_view::npos || eof - start > 64) continue;
    std::size_t at = start + kStartXref.size();
    const auto xref = whole_at(bytes, at);
    if (!xref || bytes.substr(at, eof - at).find_first_not_of(" \t\r\n") != std::string_view::npos) continue;
    // Nothing after the update is looked at: an update added later must not change what a
    // value of this one reads as (a string left open in a trailer).
    PdfFile file;
    file.end_ = past_line_end(bytes, eof + kEof.size());
    file.bytes_ = bytes.substr(0, file.end_);
    std::string why;
    if (!file.read_tables(*xref, why)) {
      error = why;
      continue;
    }
    file.last_xref_ = *xref;
    return file;
  }
  if (error.empty()) error = "it has no cross-reference table at its end";
  return std::nullopt;
}

bool PdfFile::read_tables(std::size_t xref, std::string& error) {
  std::unordered_set<int> seen;  // object numbers that a newer table already gave (or freed)
  std::unordered_set<std::size_t> tables;
  int highest = 0;
  for (std::optional<std::size_t> next = xref; next;) {
    std::size_t at = *next;
    next.reset();
    if (at >= bytes_.size() || !tables.insert(at).second || !keyword(bytes_, at, "xref")) {
      error = "its cross-reference tables cannot be read";
      return false;
    }
    while (!keyword(bytes_, at, "trailer")) {
      const auto first = whole_at(bytes_, at);
      const auto count = whole_at(bytes_, at);
      if (!first || !count || *first > 1u << 24 || *count > 1u << 24) {
        error = "a cross-reference table is damaged";
        return false;
      }
      for (std::size_t k = 0; k < *count; ++k) {
        const auto offset = whole_at(bytes_, at);
        const auto generation = whole_at(bytes_, at);
        skip_space(bytes_, at);
        if (!offset || !generation || at >= bytes_.size() || (bytes_[at] != 'n' && bytes_[at] != 'f')) {
          error = "a cross-reference table is damaged";
          return false;
        }
        const bool in_use = bytes_[at++] == 'n';
        const int number = static_cast<int>(*first + k);
        highest = std::max(highest, number);
        if (!seen.insert(number).second || !in_use) continue;
        if (*offset >= bytes_.size()) {
          error = "a cross-reference table points beyond the file";
          return false;
        }
        offsets_[number] = *offset;
      }
    }
    std::optional<Value> trailer = parse_value(bytes_, at);
    if (!trailer || !trailer->is(Value::Kind::Dictionary)) {
      error = "a trailer is damaged";
      return false;
    }
    if (const Value* size = trailer->find("Size"); size && size->whole())
      highest = std::max(highest, static_cast<int>(std::clamp<long long>(*size->whole() - 1, 0, 1 << 24)));
    // An earlier table that cannot be where /Prev says is a damaged file, not the end of the chain.
    if (const Value* prev = trailer->find("Prev")) {
      if (!prev->whole() || *prev->whole() < 0) {
        error = "its cross-reference tables cannot be read";
        return false;
      }
      next = static_cast<std::size_t>(*prev->whole());
    }
    trailers_.push_back(std::move(*trailer));
  }
  next_number_ = highest + 1;
  return true;
}

std::optional<Value> PdfFile::value_of(int number, std::size_t& after) const {
  const auto found = offsets_.find(number);
  if (found == offsets_.end()) return std::nullopt;
  std::size_t at = found->second;
  const auto n = whole_at(bytes_, at);
  const auto generation = whole_at(bytes_, at);
  if (!n || *n != static_cast<std::size_t>(number) || !generation || !keyword(bytes_, at, "obj")) return std::nullopt;
  std::optional<Value> value = parse_value(bytes_, at);
  after = at;
  return value;
}

std::optional<PdfFile::Object> PdfFile::object(int number) const {
  std::size_t after = 0;
  std::optional<Value> value = value_of(number, after);
  if (!value) return std::nullopt;
  Object object{std::move(*value), {}, false};
  if (!keyword(bytes_, after, "stream")) return object;
  // The data starts after the line break that ends "stream"; its length may be another object,
  // whose own stream, if any, is not looked at.
  if (after < bytes_.size() && bytes_[after] == '\r') ++after;
  if (after < bytes_.size() && bytes_[after] == '\n') ++after;
  const Value* length = object.value.find("Length");
  std::optional<Value> length_value;
  if (length && length->is(Value::Kind::Reference)) {
    std::size_t ignored = 0;
    length_value = value_of(length->ref.number, ignored);
  } else if (length) {
    length_value = *length;
  }
  const auto size = length_value ? length_value->whole() : std::nullopt;
  if (!size || *size < 0 || static_cast<std::size_t>(*size) > bytes_.size() - after) return std::nullopt;
  std::size_t end = after + static_cast<std::size_t>(*size);
  if (!keyword(bytes_, end, "endstream")) return std::nullopt;
  object.stream = bytes_.substr(after, static_cast<std::size_t>(*size));
  object.has_stream = true;
  return object;
}

std::optional<Value> PdfFile::resolved(const Value& value) const {
  if (!value.is(Value::Kind::Reference)) return value;
  std::size_t ignored = 0;
  return value_of(value.ref.number, ignored);
}

}  // namespace ktx37::pdf
