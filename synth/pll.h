#pragma once
// Encoding of a frequency into the frequency digits and PLL words of the working table, and
// decoding of the table back into the frequency, the channel step and the PLL labels.

#include <cstdint>
#include <optional>
#include <string>

#include "synth/freq_state.h"
#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

// The receiver's intermediate frequency: the PLL works on frequency x 10 Hz minus this.
inline constexpr std::int64_t kIfHz = 21400000;

// step_khz x 1000 to the nearest integer (ties to even): 1.25 -> 1250, 12.5 -> 12500.
std::int32_t step_hz(float step_khz);

// Writes bytes 48-61 (and byte 3 in bands 3 and 4) for the band, step and mutl.
// Returns false and writes nothing when the step is 0 Hz (nothing can be encoded).
bool SetFreqPLL(Table& tbl, int band, float step_khz, std::uint8_t mutl, std::int32_t freq);

// What the frequency row and the PLL row show for a table.
struct PllView {
  bool decodable = false;     // false: a zero divisor (blank pager, damaged file)
  float step_khz = 0;         // the step that the R word gives (only when decodable)
  std::string freq_text;      // text of txtFreq; empty when not decodable
  std::string pllr_label;     // lblPLLR: R word, upper-case hex (band 4: 24-bit word)
  std::string plln_label;     // lblPLLN: N word, upper-case hex
  std::string incd_label;     // lblINCD: byte 55, upper-case hex
  std::string mutl_label;     // lblMUTL: mutl in decimal
  std::string channel_label;  // lblCHANNEL: kChannelLabel, e.g. "1.25KHz"; "?KHz" when not decodable
};

// lblCHANNEL's text; %1 is the channel step in kHz ("1.25"), "?" when the words give none.
inline constexpr const char* kChannelLabel = KTX37_TRANSLATABLE("Field", "%1KHz");

// The frequency in whole hertz (the frequency box counts in 10 Hz); nullopt when not decodable.
std::optional<std::int64_t> frequency_hz(const PllView& view);
// Its name where ktx37ctl and the programming record write it.
inline constexpr const char* kFrequencyHzKey = "frequency_hz";

// Pure decoding under a band and mutl.
PllView decode_pll(const Table& tbl, int band, std::uint8_t mutl);

// read_pll: decodes and updates the state: step_khz follows the table when decodable; with
// tbl_loaded (a refresh after a pager read or a file open) in band 3 or 4 it also picks the
// spacing list entry that matches the step (band 3: 1.25 -> 0, 6.25 -> 1, else unchanged;
// band 4: 2.5 -> 0, 6.25 -> 1, else 2 "Auto").
PllView read_pll(const Table& tbl, FreqState& state, bool tbl_loaded);

// A number as the labels and the frequency box write it: "12.5", "1.25", "10", "15300000".
std::string format_number(double value);

// A channel step as lblCHANNEL writes it: single precision, so at most 7 significant digits
// ("1.25", "12.5", "0.6389618").
std::string format_step(float step_khz);

}  // namespace ktx37
