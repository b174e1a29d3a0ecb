/*
 * Turns the seven alert tune lists and ten length boxes into table addresses and bytes.
 * music_items chooses one of three fixed item lists by list number, and the addresses come from
 * the field table for each control. length_text and check_length convert between a stored byte and
 * box text. They use a per-box factor: the byte is seconds times 4 for flash lengths and seconds
 * times 2 for music times. Byte 255 and text 999 both mean continuous.
 */
#include "pager/alerts.h"

#include <array>
#include <cmath>

#include "table/fields.h"
#include "table/numeric.h"
#include "table/text.h"

namespace ktx37 {

namespace {
// Kept apart from every timed byte: the largest timed bytes are 63×4=252 and 127×2=254.
constexpr std::uint8_t kContinuousByte = 255;
constexpr int kContinuousText = 999;
constexpr int kFlashMax = 63;   // seconds
constexpr int kMusicMax = 127;  // seconds

// Out-of-range lists and boxes give an empty item list, address -1, an empty tag, or false, never
// a field lookup.
bool valid_list(int list) { return list >= 0 && list < kMusicListCount; }
bool valid_box(int box) { return box >= 0 && box < kLengthBoxCount; }

// Builds a new vector on each call; the entries are in display order, so an item's index is its
// place in the box.
std::vector<MusicItem> shared_items() {
  return {{KTX37_TRANSLATABLE("Field", "Tone 1"), 36},   {KTX37_TRANSLATABLE("Field", "Tone 2"), 37},
          {KTX37_TRANSLATABLE("Field", "Tone 3"), 38},   {KTX37_TRANSLATABLE("Field", "Tone 4"), 39},
          {KTX37_TRANSLATABLE("Field", "Tone 5"), 25},   {KTX37_TRANSLATABLE("Field", "Tone 6"), 32},
          {KTX37_TRANSLATABLE("Field", "Tone 7"), 33},   {KTX37_TRANSLATABLE("Field", "Tone 8"), 35},
          {KTX37_TRANSLATABLE("Field", "Music 1"), 0},   {KTX37_TRANSLATABLE("Field", "Music 2"), 1},
          {KTX37_TRANSLATABLE("Field", "Music 3"), 2},   {KTX37_TRANSLATABLE("Field", "Music 4"), 3},
          {KTX37_TRANSLATABLE("Field", "Music 5"), 4},   {KTX37_TRANSLATABLE("Field", "Music 6"), 5},
          {KTX37_TRANSLATABLE("Field", "Music 7"), 6},   {KTX37_TRANSLATABLE("Field", "Music 8"), 7},
          {KTX37_TRANSLATABLE("Field", "Music 9"), 8},   {KTX37_TRANSLATABLE("Field", "Music 10"), 9},
          {KTX37_TRANSLATABLE("Field", "Music 11"), 16}, {KTX37_TRANSLATABLE("Field", "Music 12"), 17},
          {KTX37_TRANSLATABLE("Field", "Music 13"), 18}, {KTX37_TRANSLATABLE("Field", "Music 14"), 19},
          {KTX37_TRANSLATABLE("Field", "Music 15"), 20}, {KTX37_TRANSLATABLE("Field", "Music 16"), 21}};
}

// The extra item goes after the 24 shared ones, so its index is 24.
std::vector<MusicItem> with(MusicItem extra) {
  auto items = shared_items();
  items.push_back(extra);
  return items;
}

// Seconds per byte unit: flash lengths count quarter seconds, music times half seconds.
int unit_factor(int box) { return is_flash_length(box) ? 4 : 2; }
}  // namespace

// Each static list is built once, on the first call. Lists 0 and 6 return the same vector, and any
// other number gets the empty list.
const std::vector<MusicItem>& music_items(int list) {
  static const std::vector<MusicItem> capcode_list = shared_items();
  static const std::vector<MusicItem> silent_list = with({KTX37_TRANSLATABLE("Field", "Silent"), 49});
  static const std::vector<MusicItem> batlow_list = with({KTX37_TRANSLATABLE("Field", "Batlow"), 40});
  static const std::vector<MusicItem> none;
  switch (list) {
    case 0:
    case 6: return silent_list;
    case 1: return batlow_list;
    case 2:
    case 3:
    case 4:
    case 5: return capcode_list;
    default: return none;
  }
}

int music_address(int list) { return valid_list(list) ? field(ControlId{Ctl::cboMusicType, list}).addr : -1; }

// An invalid list gives "", not a tag built from address -1.
std::string music_tag(int list) {
  if (!valid_list(list)) return "";
  return "&H" + hex_text(static_cast<std::uint32_t>(music_address(list)));
}

// The index returned is into music_items(list), so it must be used with the same list. With
// duplicate codes the earlier item wins.
std::optional<int> music_item_for_code(int list, std::uint8_t code) {
  const auto& items = music_items(list);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == code) return static_cast<int>(i);
  return std::nullopt;
}

int length_address(int box) { return valid_box(box) ? field(ControlId{Ctl::txtMusicLen, box}).addr : -1; }

// False for an invalid box, so unit_factor then falls back to 2.
bool is_flash_length(int box) {
  return valid_box(box) && field(ControlId{Ctl::txtMusicLen, box}).kind == FieldKind::FlashLength;
}

// 255 is tested before dividing, whatever the box. Flash byte 41 gives 41/4=10, so the lost
// quarter second is dropped and the text is "10". Music byte 5 gives 2, shown as "002".
std::string length_text(int box, std::uint8_t byte) {
  if (byte == kContinuousByte) return std::to_string(kContinuousText);
  std::string text = std::to_string(byte / unit_factor(box));
  const std::size_t width = is_flash_length(box) ? 2 : 3;
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

const std::vector<int>& length_fill_order() {
  static const std::vector<int> order = {0, 1, 8, 2, 9, 3, 4, 5, 6, 7};
  return order;
}

// The tests run in this order: empty text or bad box, not numeric, continuous, flash range, music
// range. The music range test also covers flash boxes, but any value that passed the flash test
// passes it.
LengthVerdict check_length(int box, std::string_view text) {
  LengthVerdict verdict;
  if (text.empty() || !valid_box(box)) return verdict;
  const auto value = parse_decimal(text);
  if (!value) {
    verdict.check = LengthCheck::NotNumeric;
    verdict.message = kMsgNotDecimal;
    return verdict;
  }
  // "999" (or any text that rounds to it) means continuous.
  if (std::fabs(*value) < 1e6 && round_even(*value) == kContinuousText) {
    verdict.check = LengthCheck::Accepted;
    verdict.byte = kContinuousByte;
    return verdict;
  }
  if (is_flash_length(box) && !(*value >= 0 && *value <= kFlashMax)) {
    verdict.check = LengthCheck::OutOfRange;
    verdict.message = kMsgFlashRange;
    return verdict;
  }
  if (!(*value >= 0 && *value <= kMusicMax)) {
    verdict.check = LengthCheck::OutOfRange;
    verdict.message = kMsgMusicRange;
    return verdict;
  }
  verdict.check = LengthCheck::Accepted;
  // Flash "10.1" gives 40.4, stored as 40; music "2.3" gives 4.6, stored as 5.
  verdict.byte = static_cast<std::uint8_t>(round_even(*value * unit_factor(box)));
  return verdict;
}

}  // namespace ktx37
