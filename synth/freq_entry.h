#pragma once
// The frequency entry: validation of txtFreq against the band bounds and the channel raster,
// the band switch's frequency part and the two channel-spacing lists.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "synth/freq_state.h"
#include "table/numeric.h"
#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

inline constexpr const char* kMsgSpacing = KTX37_TRANSLATABLE("Message", "Channel Spacing Error!");
// A frequency outside its band; %1 and %2 are the band's bounds as frequency box texts.
inline constexpr const char* kMsgOutOfBand =
    KTX37_TRANSLATABLE("Message", "Frequency setting error(%1 < = Frequency < =%2 )");

// kMsgOutOfBand for a band: "Frequency setting error(13700000 < = Frequency < =17500000 )" for band 3.
std::string bounds_message(int band);

enum class FreqCheck {
  Accepted,     // encoded into the table (SetFreqPLL); the caller refreshes with read_pll
  Empty,        // empty text: nothing stored; the caller clears freq_invalid and refreshes
  NotNumeric,   // kMsgNotDecimal (text that is no number or does not fit 32 bits)
  OutOfBand,    // bounds_message(band)
  SpacingError  // kMsgSpacing; a step set before its test stays set
};

struct FreqVerdict {
  FreqCheck check = FreqCheck::Empty;
  std::string message;    // the warning to show; empty for Accepted and Empty
  std::int32_t freq = 0;  // the accepted freq_word
};

// The validation run when txtFreq loses the focus (steps 1-5): sets state.step_khz by the band
// and spacing selection, stores gp_freq in band 4, and encodes with SetFreqPLL when accepted.
// cur_tbl is untouched unless accepted.
FreqVerdict validate_frequency(Table& tbl, FreqState& state, std::string_view text);

// The text as a freq_word (nearest integer, ties to even); nullopt when it is no decimal number
// or does not fit 32 bits.
std::optional<std::int32_t> freq_value(std::string_view text);

// Key-release test of txtFreq: true when the text is non-empty and not a decimal number.
bool freq_text_refused(std::string_view text);

// The table part of the band switch (after its loading test and list visibility): band mark
// (byte 32 bit 6), mutl, step; band 3 also selects "1.25KHz" and applies it as its Click does
// (using the text currently in the box). Sets state.band. Returns the text to put in txtFreq;
// the caller then runs validate_frequency on it.
std::string switch_band(Table& tbl, FreqState& state, int band, std::string_view current_freq_text);

// Click of cboChannel (band 3 spacing), when not loading and an entry is selected: step, then
// encode the box text without validating (a non-numeric text encodes nothing), band mark set.
// Sets state.channel_index. chkCtl(1) is to be shown afterwards.
void select_channel(Table& tbl, FreqState& state, int index, std::string_view freq_text);

// Click of Combo1 (band 4 spacing), steps 2-3, when not loading: band mark (1 for entries 0
// and 1, 0 for "Auto"), mutl = 1, state.combo1_index = index. Returns whether chkCtl(1) is to
// be shown. The caller then runs validate_frequency on the box text.
bool select_combo1(Table& tbl, FreqState& state, int index);

}  // namespace ktx37
