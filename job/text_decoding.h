#pragma once
// The text of a file whose encoding nobody named: UTF-8 (with or without BOM) when it reads as
// UTF-8, else Windows-1252, the encoding of a spreadsheet's plain CSV save on Windows. A file that
// holds both (UTF-8 sequences and bytes that are not UTF-8) is neither: it is refused, never
// re-decoded as a whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace ktx37 {

enum class TextEncoding {
  Utf8,
  Windows1252,  // no UTF-8 sequence of two bytes or more anywhere, and bytes that are not UTF-8
  Mixed,        // UTF-8 sequences (a BOM counts) and bytes that are not UTF-8
  NotText,      // a NUL byte, or bytes that neither encoding defines
};

struct DecodedText {
  TextEncoding encoding = TextEncoding::Utf8;
  // UTF-8, without a BOM. Mixed: the text before the first byte that is not UTF-8; NotText: empty.
  std::string text;
};

// Whether the bytes are UTF-8 throughout.
bool valid_utf8(std::string_view bytes);

DecodedText decode_text(std::string_view bytes);

}  // namespace ktx37
