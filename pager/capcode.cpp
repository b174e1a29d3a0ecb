#include "pager/capcode.h"

#include <charconv>
#include <cmath>

#include "table/fields.h"
#include "table/numeric.h"

namespace ktx37 {

namespace {
constexpr std::uint8_t kEnableBit = 0x80;
constexpr std::int64_t kDeriveOffset = 1000000;
constexpr std::int64_t kDeriveAdd = 8;

bool valid_slot(int slot) { return slot >= 0 && slot < kCapcodeSlots; }
int slot_addr(int slot) { return field(ControlId{Ctl::txtAddr, slot}).addr; }

bool in_capcode_range(double value) { return value >= 0 && value <= static_cast<double>(kCapcodeMax); }

// The text as an integer when it is numeric and small enough to round safely.
std::optional<std::int64_t> whole_number(std::string_view text) {
  const auto value = parse_decimal(text);
  if (!value || !(std::fabs(*value) < 1e15)) return std::nullopt;
  return round_even(*value);
}
}  // namespace

std::uint32_t read_capcode(const Table& tbl, int slot) {
  if (!valid_slot(slot)) return 0;
  const int a = slot_addr(slot);
  return static_cast<std::uint32_t>(tbl[a] & 0x7F) << 16 | tbl[a + 1] << 8 | tbl[a + 2];
}

std::string capcode_text(std::uint32_t capcode) {
  std::string text = std::to_string(capcode);
  if (text.size() < 7) text.insert(0, 7 - text.size(), '0');
  return text;
}

void put_capcode(Table& tbl, int slot, std::int64_t v) {
  if (!valid_slot(slot)) return;
  const int a = slot_addr(slot);
  const auto bits = static_cast<std::uint64_t>(v);
  // The top byte takes 7 capcode bits only: the enable bit stays whatever the value.
  tbl[a] = static_cast<std::uint8_t>(((bits >> 16) & 0x7F) | (tbl[a] & kEnableBit));
  tbl[a + 1] = static_cast<std::uint8_t>((bits >> 8) & 0xFF);
  tbl[a + 2] = static_cast<std::uint8_t>(bits & 0xFF);
}

std::int64_t derive_2nd_capcode(std::int64_t c1) {
  const std::int64_t c2 = c1 + kDeriveOffset > kCapcodeMax ? c1 - kDeriveOffset : c1 + kDeriveOffset;
  return c2 + kDeriveAdd;
}

CapcodeVerdict check_capcode_entry(std::string_view text, int slot, bool derive) {
  CapcodeVerdict verdict;
  // A sign on its own is a number still being typed ("-5" begins with "-"): nothing to test yet.
  if (text.empty() || text == "-" || text == "+") return verdict;
  const auto value = parse_decimal(text);
  if (!value) {
    verdict.check = CapcodeCheck::NotNumeric;
    verdict.message = kMsgNotNumeric;
    return verdict;
  }
  const bool derived_too_big =
      derive && slot == 0 && in_capcode_range(*value) && derive_2nd_capcode(round_even(*value)) > kCapcodeMax;
  if (!in_capcode_range(*value) || derived_too_big) {
    verdict.check = CapcodeCheck::OutOfRange;
    verdict.message = kMsgCapcodeRange;
    return verdict;
  }
  verdict.check = CapcodeCheck::Accepted;
  verdict.value = round_even(*value);
  return verdict;
}

std::optional<std::int64_t> increase_capcode(std::string_view box_text, int step) {
  const auto v = whole_number(box_text);
  if (!v || *v >= kCapcodeMax) return std::nullopt;
  // Never write a pager with a capcode outside 0-2097151, also for steps that jump past it.
  const std::int64_t next = *v + step;
  if (next < 0 || next > kCapcodeMax) return std::nullopt;
  return next;
}

std::string increase_refused_message(int slot) { return fill_message(kMsgIncreaseRefused, {std::to_string(slot + 1)}); }

CalcVerdict calculate_capcode(std::string_view address_text, std::string_view count_text, int step) {
  CalcVerdict verdict;
  const auto address = parse_decimal(address_text);
  const auto count = address ? parse_decimal(count_text) : std::nullopt;
  if (!address || !count) {
    verdict.bad_box = address ? 1 : 0;
    verdict.message = kMsgNotNumeric;
    return verdict;
  }
  // Rounded in floating point: a huge entry gives a long number, never an overflow.
  const double result = std::nearbyint(*address + *count * step) + 0.0;
  char buf[400];
  const auto end = std::to_chars(buf, buf + sizeof buf, result, std::chars_format::fixed, 0).ptr;
  verdict.ok = true;
  verdict.result_text.assign(buf, end);
  return verdict;
}

std::optional<std::int64_t> apply_result(std::string_view result_text) {
  const auto value = parse_decimal(result_text);
  if (!value || !in_capcode_range(*value)) return std::nullopt;
  return round_even(*value);
}

}  // namespace ktx37
