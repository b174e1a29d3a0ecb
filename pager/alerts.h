#pragma once
// The alert tunes (music types) and lengths of the seven alerts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/numeric.h"
#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

inline constexpr int kMusicListCount = 7;   // cboMusicType(0..6)
inline constexpr int kLengthBoxCount = 10;  // txtMusicLen(0..9)

struct MusicItem {
  const char* text;
  std::uint8_t code;
};

// Items of cboMusicType(list): 24 shared items, plus "Silent" (lists 0 and 6) or "Batlow" (list 1).
const std::vector<MusicItem>& music_items(int list);
// Byte address of the list: 0x42, 0x4E, 0x50, 0x52, 0x54, 0x56, 0x62; and its Tag "&H42" ...
int music_address(int list);
std::string music_tag(int list);
// The first item whose code equals the byte, or nullopt.
std::optional<int> music_item_for_code(int list, std::uint8_t code);

// Length boxes: 0, 1, 8 are flash lengths (1/4 s units, 0-63), the others music times
// (1/2 s units, 0-127); 999 <-> 255 means continuous.
int length_address(int box);
bool is_flash_length(int box);
// "10", "03" (flash, two digits) or "002" (music time, three digits); "999" for 255.
std::string length_text(int box, std::uint8_t byte);
// The order in which the boxes are filled: 0, 1, 8, 2, 9, 3, 4, 5, 6, 7.
const std::vector<int>& length_fill_order();

inline constexpr const char* kMsgFlashRange =
    KTX37_TRANSLATABLE("Message", "Please insert a number between 00 to 63 or 999 to continue.");
inline constexpr const char* kMsgMusicRange =
    KTX37_TRANSLATABLE("Message", "Please insert a number between 000 to 127 or 999 to continue.");

// NotNumeric carries kMsgNotDecimal.
enum class LengthCheck { Empty, NotNumeric, OutOfRange, Accepted };
struct LengthVerdict {
  LengthCheck check = LengthCheck::Empty;
  std::string message;
  std::uint8_t byte = 0;  // the byte to store when Accepted
};
// The lost-focus test of a length box.
LengthVerdict check_length(int box, std::string_view text);

}  // namespace ktx37
