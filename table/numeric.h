#pragma once
// The numeric test of the edit boxes: an optionally signed decimal number with an optional
// fraction ("12", "-5", "1.5", ".5", "3."). Letters, exponents, blanks and empty text are refused.
// Any length of digits is a number: beyond double it reads as an infinity (so every range test
// refuses it), a fraction too small for double as zero.

#include <optional>
#include <string_view>

#include "table/translatable.h"

namespace ktx37 {

// The warning of the frequency and length boxes for a text that is no decimal number.
inline constexpr const char* kMsgNotDecimal = KTX37_TRANSLATABLE("Message", "Please insert a decimal numeric!");

std::optional<double> parse_decimal(std::string_view text);

}  // namespace ktx37
