/*
 * Reads PDF object syntax into Value trees and writes them back as text. parse() descends
 * recursively from one byte position, keeping names, numbers and strings as their source text
 * (strings with their brackets and escapes), and it tells a reference from a number by looking two
 * tokens ahead. Dictionaries keep their keys in the order they were first set. string_bytes()
 * decodes a stored string only when asked, and write_value() emits stored text unchanged, so a
 * value that was read is written back the same.
 */
#include "job/labels/pdf_syntax.h"

#include <algorithm>
#include <charconv>

namespace ktx37::pdf {

namespace {

// A label's objects nest three or four deep; a file that nests further is none of ours.
constexpr int kDeepest = 32;

// PDF counts NUL and form feed as white space as well.
bool is_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

bool is_delimiter(char c) {
  return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
         c == '%';
}

bool is_regular(char c) { return !is_space(c) && !is_delimiter(c); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The regular characters from `at`: a name's, a number's or a keyword's.
std::string_view token(std::string_view bytes, std::size_t at) {
  // Empty when `at` is at a delimiter, at white space or at the end.
  std::size_t end = at;
  while (end < bytes.size() && is_regular(bytes[end])) ++end;
  return bytes.substr(at, end - at);
}

// An optional sign, then digits with at most one dot: "-.5" and "1." pass, while "+", "." and
// "1.2.3" fail.
bool is_number(std::string_view t) {
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  if (t.empty() || t == ".") return false;
  bool dot = false;
  for (const char c : t) {
    if (c == '.' && !dot) {
      dot = true;
    } else if (!is_digit(c)) {
      return false;
    }
  }
  return true;
}

// Only a whole token of non-negative digits: "12.0" leaves characters over and "-1" is below zero,
// so neither can be an object or generation number.
std::optional<int> whole_token(std::string_view t) {
  int n = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (error != std::errc() || end != t.data() + t.size() || n < 0) return std::nullopt;
  return n;
}

// "(...)" with its nested brackets and escapes, from `at` (at the opening bracket).
std::optional<std::size_t> literal_end(std::string_view bytes, std::size_t at) {
  // A backslash skips the next byte, so "\)" never closes the string; "(a(b)c)" runs depth 1, 2,
  // 1, 0 and ends after the last bracket. Nullopt when the brackets never balance.
  int depth = 0;
  for (std::size_t i = at; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\\') {
      ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return i + 1;
    }
  }
  return std::nullopt;
}

// On failure `at` may have moved part way; parse_value() keeps the caller's position.
std::optional<Value> parse(std::string_view bytes, std::size_t& at, int depth) {
  if (depth > kDeepest) return std::nullopt;
  skip_space(bytes, at);
  if (at >= bytes.size()) return std::nullopt;
  const char c = bytes[at];
  Value v;
  if (c == '/') {
    v.kind = Value::Kind::Name;
    // Stored without the slash and without decoding any #xx codes; a lone "/" gives an empty name.
    v.text = std::string(token(bytes, at + 1));
    at += 1 + v.text.size();
    return v;
  }
  if (c == '(') {
    const auto end = literal_end(bytes, at);
    if (!end) return std::nullopt;
    v.kind = Value::Kind::String;
    // Kept raw, brackets and all; string_bytes() decodes it.
    v.text = std::string(bytes.substr(at, *end - at));
    at = *end;
    return v;
  }
  // Checked before the hex string, since both start with '<'.
  if (c == '<' && at + 1 < bytes.size() && bytes[at + 1] == '<') {
    v.kind = Value::Kind::Dictionary;
    at += 2;
    for (;;) {
      skip_space(bytes, at);
      if (at + 1 < bytes.size() && bytes[at] == '>' && bytes[at + 1] == '>') {
        at += 2;
        return v;
      }
      std::optional<Value> key = parse(bytes, at, depth + 1);
      // A key that is not a name makes the whole dictionary unreadable.
      if (!key || !key->is(Value::Kind::Name)) return std::nullopt;
      std::optional<Value> value = parse(bytes, at, depth + 1);
      if (!value) return std::nullopt;
      // A repeated key replaces the earlier value in its first position.
      v.set(key->text, std::move(*value));
    }
  }
  if (c == '<') {
    // A hex string runs to the first '>'; its digits are left as they are.
    const std::size_t end = bytes.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    v.kind = Value::Kind::String;
    v.text = std::string(bytes.substr(at, end + 1 - at));
    at = end + 1;
    return v;
  }
  if (c == '[') {
    v.kind = Value::Kind::Array;
    ++at;
    for (;;) {
      skip_space(bytes, at);
      if (at < bytes.size() && bytes[at] == ']') {
        ++at;
        return v;
      }
      std::optional<Value> item = parse(bytes, at, depth + 1);
      if (!item) return std::nullopt;
      v.items.push_back(std::move(*item));
    }
  }
  // Empty for a stray delimiter such as ')' or '>', which then fails as no number.
  const std::string_view word = token(bytes, at);
  if (word == "true" || word == "false") {
    v.kind = Value::Kind::Bool;
  } else if (word == "null") {
    v.kind = Value::Kind::Null;
  } else if (is_number(word)) {
    v.kind = Value::Kind::Number;
    // "12 0 R" is a reference.
    std::size_t next = at + word.size();
    skip_space(bytes, next);
    const std::string_view generation = token(bytes, next);
    std::size_t after = next + generation.size();
    skip_space(bytes, after);
    const auto number = whole_token(word);
    const auto gen = whole_token(generation);
    if (number && gen && token(bytes, after) == "R") {
      v.kind = Value::Kind::Reference;
      v.ref = {*number, *gen};
      // Past the single 'R'.
      at = after + 1;
      return v;
    }
  } else {
    return std::nullopt;
  }
  // Bools and nulls keep their word too, which write_value() relies on for bools.
  v.text = std::string(word);
  at += word.size();
  return v;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string literal_bytes(std::string_view inner) {
  std::string out;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // A backslash at the very end of the string is kept as it is.
    if (inner[i] != '\\' || i + 1 == inner.size()) {
      out += inner[i];
      continue;
    }
    const char e = inner[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      // A backslash before a line break joins the lines, with \r\n taken as one break.
      case '\r':
        if (i + 1 < inner.size() && inner[i + 1] == '\n') ++i;
        break;
      case '\n': break;
      default:
        if (e >= '0' && e <= '7') {
          int code = e - '0';
          // Up to three octal digits: "\101" gives 1*64+0*8+1 = 65, 'A'.
          for (int k = 0; k < 2 && i + 1 < inner.size() && inner[i + 1] >= '0' && inner[i + 1] <= '7'; ++k)
            code = code * 8 + (inner[++i] - '0');
          out += static_cast<char>(code);
        } else {
          // Any other escaped byte stands for itself, so "\(" gives "(".
          out += e;
        }
    }
  }
  return out;
}

}  // namespace

Value Value::integer(long long n) {
  Value v;
  v.kind = Kind::Number;
  v.text = std::to_string(n);
  return v;
}

Value Value::name(std::string name) {
  Value v;
  v.kind = Kind::Name;
  v.text = std::move(name);
  return v;
}

Value Value::literal(std::string_view text) {
  Value v;
  v.kind = Kind::String;
  v.text = "(";
  for (const char c : text) {
    // These escapes make literal_end() find the right closing bracket: "a(b" becomes "(a\(b)".
    if (c == '(' || c == ')' || c == '\\') v.text += '\\';
    v.text += c;
  }
  v.text += ')';
  return v;
}

Value Value::reference(Ref ref) {
  Value v;
  v.kind = Kind::Reference;
  v.ref = ref;
  return v;
}

Value Value::array(std::vector<Value> items) {
  Value v;
  v.kind = Kind::Array;
  v.items = std::move(items);
  return v;
}

Value Value::dictionary() {
  Value v;
  v.kind = Kind::Dictionary;
  return v;
}

const Value* Value::find(std::string_view key) const {
  // The first match; keys added through set() are unique.
  for (const auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

Value* Value::find(std::string_view key) {
  for (auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

void Value::set(std::string_view key, Value value) {
  // Replacing in place keeps the dictionary's key order when it is written again.
  if (Value* found = find(key)) {
    *found = std::move(value);
    return;
  }
  entries.emplace_back(std::string(key), std::move(value));
}

void Value::remove(std::string_view key) {
  std::erase_if(entries, [key](const auto& entry) { return entry.first == key; });
}

std::optional<long long> Value::whole() const {
  if (kind != Kind::Number) return std::nullopt;
  long long n = 0;
  // Integers only: "1.5" leaves characters over, and std::from_chars does not take a leading '+',
  // so "+3" gives nullopt as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::optional<std::string> Value::string_bytes() const {
  if (kind != Kind::String || text.size() < 2) return std::nullopt;
  const std::string_view inner = std::string_view(text).substr(1, text.size() - 2);
  if (text[0] == '(') return literal_bytes(inner);
  std::string out;
  int high = -1;
  for (const char c : inner) {
    const int digit = hex_digit(c);
    // White space and any other non-hex byte between the digits are skipped.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      out += static_cast<char>(high << 4 | digit);
      high = -1;
    }
  }
  // An odd final digit is padded with zero: "<414>" gives 'A' and 0x40.
  if (high >= 0) out += static_cast<char>(high << 4);
  return out;
}

void skip_space(std::string_view bytes, std::size_t& at) {
  while (at < bytes.size()) {
    if (is_space(bytes[at])) {
      ++at;
    } else if (bytes[at] == '%') {
      while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r') ++at;
    } else {
      return;
    }
  }
}

bool keyword(std::string_view bytes, std::size_t& at, std::string_view word) {
  std::size_t i = at;
  skip_space(bytes, i);
  // The whole token must match, so "xref" does not match "xrefs"; `at` moves only on a match.
  if (token(bytes, i) != word) return false;
  at = i + word.size();
  return true;
}

std::optional<Value> parse_value(std::string_view bytes, std::size_t& at) {
  std::size_t i = at;
  std::optional<Value> v = parse(bytes, i, 0);
  // On failure the caller's position is unchanged.
  if (v) at = i;
  return v;
}

void write_value(std::string& out, const Value& v) {
  switch (v.kind) {
    case Value::Kind::Null: out += "null"; return;
    case Value::Kind::Bool:
    case Value::Kind::Number:
    // Strings are written as stored, with their brackets and escapes.
    case Value::Kind::String: out += v.text; return;
    case Value::Kind::Name:
      out += '/';
      out += v.text;
      return;
    case Value::Kind::Reference:
      out += std::to_string(v.ref.number) + ' ' + std::to_string(v.ref.generation) + " R";
      return;
    case Value::Kind::Array:
      out += '[';
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i > 0) out += ' ';
        write_value(out, v.items[i]);
      }
      out += ']';
      return;
    case Value::Kind::Dictionary:
      out += "<<";
      for (const auto& [key, value] : v.entries) {
        // Each entry is written as " /Key value", and the dictionary closes with " >>".
        out += " /";
        out += key;
        out += ' ';
        write_value(out, value);
      }
      out += " >>";
      return;
  }
}

std::string text_of(const Value& value) {
  std::string out;
  write_value(out, value);
  return out;
}

}  // namespace ktx37::pdf
