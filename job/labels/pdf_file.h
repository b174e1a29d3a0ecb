#pragma once
// A PDF file's objects, reached through the cross-reference tables at its end: the newest table
// and trailer first, then each earlier one that its /Prev names, as a file grown by updates
// holds them. Tables as QPdfWriter and this program write them; a file with cross-reference
// streams instead is not read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "job/labels/pdf_syntax.h"

namespace ktx37::pdf {

class PdfFile {
 public:
  // The structure of `bytes`, which must outlive what is returned; nullopt, with `error` saying
  // why, when no update at the end of the bytes can be read whole. Bytes after the newest whole
  // update (an update cut short) are left out: see end().
  static std::optional<PdfFile> read(std::string_view bytes, std::string& error);

  // The newest trailer, and every trailer, newest first.
  const Value& trailer() const { return trailers_.front(); }
  const std::vector<Value>& trailers() const { return trailers_; }
  // Where the newest cross-reference table starts (an update's /Prev).
  std::size_t last_xref() const { return last_xref_; }
  // Where the newest whole update ends, after its %%EOF line.
  std::size_t end() const { return end_; }
  // The first object number that no update uses.
  int next_number() const { return next_number_; }

  struct Object {
    Value value;
    std::string_view stream;  // a stream's bytes as stored (still filtered); empty for others
    bool has_stream = false;
  };
  // The newest definition of object `number`; nullopt when there is none or it cannot be read.
  std::optional<Object> object(int number) const;
  // The value that a reference leads to (nullopt when it leads nowhere), else the value itself.
  std::optional<Value> resolved(const Value& value) const;

 private:
  bool read_tables(std::size_t xref, std::string& error);
  // Object `number`'s value, and where the bytes after it start.
  std::optional<Value> value_of(int number, std::size_t& after) const;

  std::string_view bytes_;
  std::unordered_map<int, std::size_t> offsets_;  // the newest definition of each object in use
  std::vector<Value> trailers_;
  std::size_t last_xref_ = 0;
  std::size_t end_ = 0;
  int next_number_ = 1;
};

}  // namespace ktx37::pdf
