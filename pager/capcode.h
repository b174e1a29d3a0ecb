#pragma once
// The four capcodes (pager addresses) of the working table: slot i in bytes 8+4i to 10+4i,
// 23 bits most significant byte first, under the enable bit 7 of byte 8+4i.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

inline constexpr std::int64_t kCapcodeMax = 2097151;
// The lowest capcode that the pager takes (the window's boxes let lower ones through).
inline constexpr std::int64_t kPagerCapcodeMin = 8;
// Capcodes whose address codeword equals the POCSAG idle codeword: a pager with one alerts on an
// idle channel.
inline constexpr std::int64_t kIdleCodewordCapcodeFirst = 2007664;
inline constexpr std::int64_t kIdleCodewordCapcodeLast = 2007671;
constexpr bool is_idle_codeword_capcode(std::int64_t capcode) {
  return capcode >= kIdleCodewordCapcodeFirst && capcode <= kIdleCodewordCapcodeLast;
}
inline constexpr const char* kMsgNotNumeric = KTX37_TRANSLATABLE("Message", "Please insert a numeric!");
inline constexpr const char* kMsgCapcodeRange =
    KTX37_TRANSLATABLE("Message", "Please insert a number between 9 to 2097151");
inline constexpr const char* kMsgResultRange =
    KTX37_TRANSLATABLE("Message", "Result Address must be a number between 9 to 2097151");
// A capcode that the automatic increase would take past 2097151; %1 is its number (1 to 4).
inline constexpr const char* kMsgIncreaseRefused =
    KTX37_TRANSLATABLE("Message", "Capcode %1 > 2097151 so can not be increase!");

std::uint32_t read_capcode(const Table& tbl, int slot);
// Seven digits with leading zeros: 8 -> "0000008".
std::string capcode_text(std::uint32_t capcode);
// Stores v into the slot, keeping the enable bit and byte 11+4i.
void put_capcode(Table& tbl, int slot, std::int64_t v);

// "From 1st Capcode": c1 +/- 1000000, plus 8.
std::int64_t derive_2nd_capcode(std::int64_t c1);

enum class CapcodeCheck { Empty, NotNumeric, OutOfRange, Accepted };

struct CapcodeVerdict {
  CapcodeCheck check = CapcodeCheck::Empty;
  std::string message;     // warning for NotNumeric and OutOfRange
  std::int64_t value = 0;  // the value to store with put_capcode when Accepted
};

// The key-release test of capcode box `slot`. With derive (box 0 while "From 1st Capcode" is
// ticked) a derived 2nd capcode above 2097151 is refused too. Accepted values lie in 0-2097151.
// Empty: an empty box, or a lone "+" or "-" that is the start of a number still being typed.
CapcodeVerdict check_capcode_entry(std::string_view text, int slot, bool derive);

// Automatic increase after a series write: the next capcode from the box text, or nullopt
// when the capcode is 2097151 or more, or the step would take it past 2097151.
std::optional<std::int64_t> increase_capcode(std::string_view box_text, int step);
// kMsgIncreaseRefused for capcode slot (0 to 3): "Capcode 1 > 2097151 so can not be increase!"
std::string increase_refused_message(int slot);

// The calculator's Calculate: round(address + count x step), or the message of the box that
// is not numeric (which: 0 address box, 1 count box).
struct CalcVerdict {
  bool ok = false;
  int bad_box = -1;
  std::string message;
  std::string result_text;  // decimal, no leading zeros
};
CalcVerdict calculate_capcode(std::string_view address_text, std::string_view count_text, int step);
// The calculator's Apply: the value to store, or nullopt (kMsgResultRange) outside 0-2097151
// or not numeric.
std::optional<std::int64_t> apply_result(std::string_view result_text);

}  // namespace ktx37
