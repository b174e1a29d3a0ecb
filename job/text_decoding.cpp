#include "job/text_decoding.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace ktx37 {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Windows-1252's characters for 0x80-0x9F, where it differs from Latin-1; 0 where it has none.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// What a look over the bytes finds: where the first byte that is not UTF-8 stands (npos: none),
// and whether a sequence of two bytes or more was UTF-8.
struct Utf8Look {
  std::size_t first_invalid = std::string_view::npos;
  bool multibyte = false;
};

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the UTF-8 sequence at `at`, or 0 when none starts there. Overlong forms,
// surrogates and code points beyond U+10FFFF are not UTF-8.
std::size_t sequence_length(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > bytes.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!continuation(byte(i))) return 0;
  return length;
}

Utf8Look look_at(std::string_view bytes) {
  Utf8Look look;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = sequence_length(bytes, i);
    if (length == 0) {
      if (look.first_invalid == std::string_view::npos) look.first_invalid = i;
      ++i;
      continue;
    }
    look.multibyte = look.multibyte || length > 1;
    i += length;
  }
  return look;
}

bool all_ascii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> from_cp1252(std::string_view bytes) {
  QString text;
  text.reserve(qsizetype(bytes.size()));
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xA0) {
      const char16_t mapped = kCp1252High[byte - 0x80];
      if (mapped == 0) return std::nullopt;
      text += QChar(mapped);
    } else {
      text += QChar(byte);
    }
  }
  return text.toStdString();
}

}  // namespace

bool valid_utf8(std::string_view bytes) {
  // Most text is ASCII, which is UTF-8 as it stands.
  return all_ascii(bytes) || look_at(bytes).first_invalid == std::string_view::npos;
}

DecodedText decode_text(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return {TextEncoding::NotText, {}};
  const bool bom = bytes.starts_with(kUtf8Bom);
  if (bom) bytes.remove_prefix(kUtf8Bom.size());
  if (all_ascii(bytes)) return {TextEncoding::Utf8, std::string(bytes)};
  const Utf8Look look = look_at(bytes);
  if (look.first_invalid == std::string_view::npos) return {TextEncoding::Utf8, std::string(bytes)};
  // A BOM, or one good sequence of two bytes or more, says that UTF-8 was meant.
  if (bom || look.multibyte) return {TextEncoding::Mixed, std::string(bytes.substr(0, look.first_invalid))};
  auto text = from_cp1252(bytes);
  if (!text) return {TextEncoding::NotText, {}};
  return {TextEncoding::Windows1252, std::move(*text)};
}

}  // namespace ktx37
