#include "synth/freq_entry.h"

#include "synth/pll.h"
#include "table/bands.h"
#include "table/numeric.h"

namespace ktx37 {

namespace {
constexpr int kBandMarkAddr = 32;  // bit 6: set in every band but band 4 ("Auto" clears it too)
constexpr int kBandMarkBit = 6;

// Characters first..first+count-1 of a text, empty where the text is shorter.
std::string mid(const std::string& text, std::size_t first, std::size_t count) {
  return first < text.size() ? text.substr(first, count) : std::string();
}

bool on_raster(std::int64_t x, std::int64_t m) { return x % m == 0; }

// Step 3 of the validation: picks the step for the band and spacing selection and tests the
// raster. A step set before its test stays set when the test fails.
bool pick_step(FreqState& state, std::int64_t x) {
  switch (state.band) {
    case kBand4:
      switch (state.combo1_index) {
        case 0: state.step_khz = 2.5f; return on_raster(x, 5000);  // "5KHz"
        case 1: state.step_khz = 6.25f; return on_raster(x, 6250);
        case 2:  // "Auto": the widest raster that the frequency meets
          if (on_raster(x, 12500))
            state.step_khz = 12.5f;
          else if (on_raster(x, 6250))
            state.step_khz = 6.25f;
          else if (on_raster(x, 2500))
            state.step_khz = 2.5f;
          else
            return false;
          return true;
        default: return true;
      }
    case 1:  // the step follows from the frequency
      if (on_raster(2 * x, 25000))
        state.step_khz = 12.5f;
      else if (on_raster(x, 10000))
        state.step_khz = 10.0f;
      else if (on_raster(4 * x, 25000))
        state.step_khz = 6.25f;
      else
        return false;
      return true;
    case kBand3:
      switch (state.channel_index) {
        case 0: state.step_khz = 1.25f; return on_raster(x, 1250);
        case 1: state.step_khz = 6.25f; return on_raster(x, 6250);
        default: return true;
      }
    default: {  // bands 0 and 2 keep the current step
      const std::int64_t hz = step_hz(state.step_khz);
      return hz != 0 && on_raster(x, hz);
    }
  }
}
}  // namespace

std::string bounds_message(int band) {
  const std::string text = band_text(band);
  return fill_message(kMsgOutOfBand, {mid(text, 0, 3) + "00000", mid(text, 4, 3) + "00000"});
}

std::optional<std::int32_t> freq_value(std::string_view text) {
  const auto value = parse_decimal(text);
  if (!value || !(*value >= -2147483648.5 && *value < 2147483647.5)) return std::nullopt;
  return static_cast<std::int32_t>(round_even(*value));
}

FreqVerdict validate_frequency(Table& tbl, FreqState& state, std::string_view text) {
  FreqVerdict verdict;
  if (text.empty()) return verdict;

  const auto freq = freq_value(text);
  if (!freq) {
    verdict.check = FreqCheck::NotNumeric;
    verdict.message = kMsgNotDecimal;
    return verdict;
  }
  if (*freq < band_low(state.band) || *freq > band_high(state.band)) {
    verdict.check = FreqCheck::OutOfBand;
    verdict.message = bounds_message(state.band);
    return verdict;
  }
  const std::int64_t x = static_cast<std::int64_t>(*freq) * 10 - kIfHz;
  // A step of 0 Hz (left by an undecodable table) encodes nothing: refused like a bad raster.
  if (!pick_step(state, x) || !SetFreqPLL(tbl, state.band, state.step_khz, state.mutl, *freq)) {
    verdict.check = FreqCheck::SpacingError;
    verdict.message = kMsgSpacing;
    return verdict;
  }
  if (state.band == kBand4) state.gp_freq = std::string(text);
  verdict.check = FreqCheck::Accepted;
  verdict.freq = *freq;
  return verdict;
}

bool freq_text_refused(std::string_view text) { return !text.empty() && !parse_decimal(text); }

std::string switch_band(Table& tbl, FreqState& state, int band, std::string_view current_freq_text) {
  set_bits(tbl, kBandMarkAddr, kBandMarkBit, band == kBand4 ? 0 : 1, 1);
  if (band < 0 || band >= kBandCount) {
    state.band = -1;  // nothing selected: only a refresh follows
    return "";
  }
  state.band = band;
  state.mutl = band_mutl(band);
  switch (band) {
    case kBand3: select_channel(tbl, state, 0, current_freq_text); return band_default_freq(band);
    case kBand4: return state.gp_freq;
    default: state.step_khz = 12.5f; return band_default_freq(band);
  }
}

void select_channel(Table& tbl, FreqState& state, int index, std::string_view freq_text) {
  if (index != 0 && index != 1) return;
  state.channel_index = index;
  state.step_khz = index == 0 ? 1.25f : 6.25f;
  // Encoded without validation; a text that is no frequency (not a number, negative) encodes nothing.
  if (const auto freq = freq_value(freq_text); freq && *freq >= 0)
    SetFreqPLL(tbl, state.band, state.step_khz, state.mutl, *freq);
  set_bits(tbl, kBandMarkAddr, kBandMarkBit, 1, 1);
}

bool select_combo1(Table& tbl, FreqState& state, int index) {
  if (index < 0 || index > 2) return true;  // no entry: nothing changes
  const bool auto_step = index == 2;
  set_bits(tbl, kBandMarkAddr, kBandMarkBit, auto_step ? 0 : 1, 1);
  state.mutl = 1;
  state.combo1_index = index;
  return !auto_step;
}

}  // namespace ktx37
