#pragma once
// The text of a file whose encoding nobody named: UTF-8 (with or without BOM) when it reads as
// UTF-8, else Windows-1252, the encoding of a spreadsheet's plain CSV save on Windows.

#include <optional>
#include <string>
#include <string_view>

namespace ktx37 {

struct DecodedText {
  std::string text;  // UTF-8, without a BOM
  bool utf8 = true;  // false: decoded from Windows-1252
};

// Whether the bytes are UTF-8 throughout.
bool valid_utf8(std::string_view bytes);

// nullopt when the bytes are not text: a NUL byte, or bytes that neither encoding defines.
std::optional<DecodedText> decode_text(std::string_view bytes);

}  // namespace ktx37
