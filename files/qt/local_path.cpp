/*
 * Turns file names into Qt strings and back. Bytes are decoded as UTF-8, and each byte outside a
 * valid sequence becomes U+DC00 plus the byte. On Linux, local_path turns those escapes back into
 * their bytes and re-encodes every other character.
 */
#include "files/qt/local_path.h"

#include <QFile>
#include <string>

namespace ktx37 {

namespace {
constexpr char16_t kEscape = 0xDC00;  // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point of the valid UTF-8 sequence at the start of `bytes` and its length, else 0.
std::pair<char32_t, std::size_t> utf8_at(std::string_view bytes) {
  const auto c = static_cast<unsigned char>(bytes[0]);
  if (c < 0x80) return {c, 1};
  // The lead byte sets the length: 110xxxxx gives 2, 1110xxxx 3, 11110xxx 4; a stray continuation
  // byte or 0xF8 and above gives 0.
  const std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || bytes.size() < len) return {0, 0};
  // Masks off the length marker: for len 3, 0x7F >> 3 is 0x0F, which keeps the lead byte's four
  // payload bits.
  char32_t cp = c & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (!continuation(b)) return {0, 0};
    cp = (cp << 6) | (b & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, so C0 80 becomes two escapes, and rejects encoded surrogates, so no
  // escape can come from decoded text.
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, len};
}

[[maybe_unused]] void append_utf8(std::u8string& out, char32_t cp) {
  const auto put = [&](char32_t v) { out.push_back(static_cast<char8_t>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}
}  // namespace

QString local_text(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const auto [cp, len] = utf8_at(bytes);
    if (len == 0) {
      // Only this byte is escaped; decoding restarts at the next byte.
      text.append(QChar(static_cast<char16_t>(kEscape + static_cast<unsigned char>(bytes[0]))));
      bytes.remove_prefix(1);
      continue;
    }
    const char32_t one[] = {cp};
    text.append(QString::fromUcs4(one, 1));
    bytes.remove_prefix(len);
  }
  return text;
}

std::filesystem::path local_path(const QString& name) {
#ifdef _WIN32
  // Windows names are UTF-16, as Qt strings are: every name passes unchanged, with the
  // system's own separators.
  return std::filesystem::path(name.toStdWString()).make_preferred();
#else
  std::u8string bytes;
  const QStringView units(name);
  for (qsizetype i = 0; i < units.size(); ++i) {
    const char16_t u = units[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1].unicode())) {
      append_utf8(bytes, QChar::surrogateToUcs4(u, units[++i].unicode()));
    } else if (u >= kEscape + 0x80 && u <= kEscape + 0xFF) {
      bytes.push_back(static_cast<char8_t>(u - kEscape));
    } else {
      append_utf8(bytes, u);
    }
  }
  // Names are bytes: kept byte for byte.
  return std::filesystem::path(bytes);
#endif
}

std::optional<QString> qt_file_name(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  const QByteArray bytes = QByteArray::fromStdString(path.native());
  QString name = QFile::decodeName(bytes);
  // A name whose decoding encodes back to other bytes is refused rather than reached under another
  // spelling.
  if (QFile::encodeName(name) != bytes) return std::nullopt;
  return name;
#endif
}

QString local_path_text(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  return local_text(std::string_view(path.native()));
#endif
}

}  // namespace ktx37
