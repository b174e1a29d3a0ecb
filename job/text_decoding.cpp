#include "job/text_decoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace ktx37 {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Windows-1252's characters for 0x80-0x9F, where it differs from Latin-1; 0 where it has none.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

bool valid_utf8(std::string_view bytes) {
  // Most text is ASCII, which is UTF-8 as it stands.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return true;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString text = decoder(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
  return !decoder.hasError();
}

namespace {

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

std::optional<DecodedText> decode_text(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  const bool bom = bytes.starts_with(kUtf8Bom);
  if (bom) bytes.remove_prefix(kUtf8Bom.size());
  if (valid_utf8(bytes)) return DecodedText{std::string(bytes), true};
  if (bom) return std::nullopt;  // says UTF-8 but is not
  auto text = from_cp1252(bytes);
  if (!text) return std::nullopt;
  return DecodedText{std::move(*text), false};
}

}  // namespace ktx37
