#pragma once
// The part of PDF's syntax that adding labels to a PDF needs: its values (numbers, names,
// strings, references, arrays and dictionaries), read from a file's bytes and written back, so
// that a page can be added to a file in an update at its end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ktx37::pdf {

// An indirect object's number and generation: "12 0 R".
struct Ref {
  int number = 0;
  int generation = 0;
  bool operator==(const Ref&) const = default;
};

struct Value {
  enum class Kind { Null, Bool, Number, Name, String, Reference, Array, Dictionary };
  Kind kind = Kind::Null;
  // A Bool or Number as written; a Name without its slash; a String as written, with its
  // brackets (written back byte for byte).
  std::string text;
  Ref ref;
  std::vector<Value> items;                            // an Array's
  std::vector<std::pair<std::string, Value>> entries;  // a Dictionary's, in the file's order

  static Value integer(long long n);
  static Value name(std::string name);
  static Value literal(std::string_view text);  // a String holding `text`
  static Value reference(Ref ref);
  static Value array(std::vector<Value> items = {});
  static Value dictionary();

  bool is(Kind k) const { return kind == k; }
  // A Dictionary's entry, or null when it has none.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Sets a Dictionary's entry, in place of one of the same key or else at the end.
  void set(std::string_view key, Value value);
  void remove(std::string_view key);
  // A Number that is a whole number, or nullopt.
  std::optional<long long> whole() const;
  // A String's bytes (escapes and hexadecimal undone), or nullopt.
  std::optional<std::string> string_bytes() const;
};

// Skips white space and comments from `at`.
void skip_space(std::string_view bytes, std::size_t& at);

// Reads the keyword `word` (after white space) at `at`; false, `at` unchanged, when it is not
// there.
bool keyword(std::string_view bytes, std::size_t& at, std::string_view word);

// Reads one value from `at` (white space before it skipped), moving `at` past it; nullopt when
// the bytes hold none there. Arrays and dictionaries nested deeper than a label ever needs are
// refused rather than followed.
std::optional<Value> parse_value(std::string_view bytes, std::size_t& at);

// The value as PDF text.
void write_value(std::string& out, const Value& value);
std::string text_of(const Value& value);

}  // namespace ktx37::pdf
