/*
 * Turns a frequency in 10 Hz units into the table's frequency digits and the PLL words of a band,
 * and reads those words back into a channel step, a frequency text and hex labels. SetFreqPLL
 * writes the digits and then the N word, the R word, INCD and the control byte in the layout of
 * band 4, band 3 or the other bands. decode_pll inverts the R word into a step and the N word into
 * a step count above the IF. read_pll wraps decode_pll and copies the step, and on a load the
 * spacing choice, into the shared FreqState; frequency_hz and the two formatters turn a view into
 * text or whole hertz.
 */
#include "synth/pll.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "table/bands.h"
#include "table/text.h"

namespace ktx37 {

namespace {
constexpr int kByteRHigh = 3;  // band 4: bits 23-16 of the 24-bit R word
constexpr int kDigits = 48;    // seven frequency digits, 100 Hz last
constexpr int kIncd = 55;
constexpr int kN = 56;  // 24-bit N word, bytes 56-58
constexpr int kControl = 59;
constexpr int kR = 60;                         // R word, bytes 60-61
constexpr double kRef12 = 12800000.0;          // reference of bands 0-2
constexpr double kRef20 = 20950000.0;          // reference of bands 3 and 4
constexpr std::int64_t kBand4RBase = 5237500;  // 20.95 MHz / 4

// Every table byte is written modulo 256, so no frequency or step can overflow an entry.
void put_byte(Table& tbl, int addr, std::int64_t value) {
  tbl[addr] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFF);
}

// Big-endian: bits 23-16 at addr, 15-8 next, 7-0 last; put_byte drops anything above 24 bits.
void put_word24(Table& tbl, int addr, std::int64_t value) {
  put_byte(tbl, addr, static_cast<std::int64_t>(static_cast<std::uint64_t>(value) >> 16));
  put_byte(tbl, addr + 1, static_cast<std::int64_t>(static_cast<std::uint64_t>(value) >> 8));
  put_byte(tbl, addr + 2, value);
}

// Worked: 15300000 gives 1, 5, 3, 0, 0, 0, 0 in bytes 48-54. The 10 Hz digit is never written, and
// byte 48 takes freq / 10^7 whole, modulo 256.
void put_digits(Table& tbl, std::int64_t freq) {
  put_byte(tbl, kDigits, freq / 10000000);
  std::int64_t modulus = 10000000;
  for (int i = 1; i < 7; ++i) {
    put_byte(tbl, kDigits + i, (freq % modulus) / (modulus / 10));
    modulus /= 10;
  }
}

// Big-endian reads, the inverse of the writes above.
std::uint32_t word16(const Table& tbl, int addr) { return tbl[addr] << 8 | tbl[addr + 1]; }
std::uint32_t word24(const Table& tbl, int addr) {
  return static_cast<std::uint32_t>(tbl[addr]) << 16 | tbl[addr + 1] << 8 | tbl[addr + 2];
}
}  // namespace

std::int32_t step_hz(float step_khz) {
  // Widened to double before scaling, so 12.5f gives exactly 12500; a zero result is how
  // SetFreqPLL learns that nothing can be encoded.
  const double hz = static_cast<double>(step_khz) * 1000.0;
  if (!(hz > 0)) return 0;  // also NaN
  if (hz >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(round_even(hz));
}

bool SetFreqPLL(Table& tbl, int band, float step_khz, std::uint8_t mutl, std::int32_t freq) {
  const std::int64_t hz = step_hz(step_khz);
  if (hz == 0) return false;

  put_digits(tbl, freq);
  // Worked: 15300000 x 10 - 21400000 = 131600000 Hz above the IF.
  const std::int64_t x = static_cast<std::int64_t>(freq) * 10 - kIfHz;
  // INCD is 100 / step in kHz: 12.5 gives 8, 1.25 gives 80.
  const std::int64_t incd = round_even(100.0 / static_cast<double>(step_khz));

  if (band == kBand4) {
    // Integer division: a step of 6250 Hz gives 838. Its lowest bit becomes bit 7 of byte 61, and
    // r / 2 is split between byte 60 and byte 3.
    const std::int64_t r = kBand4RBase / hz;
    put_byte(tbl, kR + 1, (r % 2 != 0) ? 0x88 : 0x08);
    put_byte(tbl, kR, (r / 2) % 256);
    put_byte(tbl, kByteRHigh, (r / 2) / 256);
    // N is 64 times the whole steps: 131600000 / 6250 = 21056, so 1347584.
    put_word24(tbl, kN, 64 * (x / hz));
    put_byte(tbl, kIncd, incd);
    put_byte(tbl, kControl, 0x17);
  } else if (band == kBand3) {
    // Ties round to even: 20950000 / 12500 / 8 = 209.5 gives 210. Then w = 3361, which splits into
    // 0x21 for byte 61 and 0x0D for byte 60.
    const std::int64_t r = round_even(kRef20 / static_cast<double>(hz) / 8.0);
    const std::int64_t w = 16 * r + 1;
    put_byte(tbl, kR + 1, w);
    put_byte(tbl, kR, w / 256);
    put_word24(tbl, kN, 2 * (x / hz));
    put_byte(tbl, kIncd, incd);
    put_byte(tbl, kControl, 0x97);
    put_byte(tbl, kByteRHigh, 0);
  } else {
    // Any other band value, -1 included, takes this layout: for example mutl 5 with 12500 Hz gives
    // R = 5120.
    put_word24(tbl, kN, round_even(static_cast<double>(x) / static_cast<double>(hz)));
    const std::int64_t r = round_even(mutl * kRef12 / static_cast<double>(hz));
    put_byte(tbl, kR, r >> 8);
    put_byte(tbl, kR + 1, r);
    put_byte(tbl, kIncd, incd);
    put_byte(tbl, kControl, 0);
  }
  return true;
}

PllView decode_pll(const Table& tbl, int band, std::uint8_t mutl) {
  PllView view;
  view.mutl_label = std::to_string(mutl);
  view.incd_label = hex_text(tbl[kIncd]);

  // A zero divisor (blank pager, damaged file) leaves the step at 0: nothing to decode.
  double step = 0;
  if (band == kBand4) {
    // The 24-bit R of band 4 is byte 3 above bytes 60-61. The step is 20.95 MHz divided by r24 /
    // 32, an integer division.
    const std::uint32_t r24 = static_cast<std::uint32_t>(tbl[kByteRHigh]) << 16 | word16(tbl, kR);
    view.pllr_label = hex_text(r24);
    if (const std::uint32_t divisor = r24 / 32; divisor != 0) step = kRef20 / divisor;
  } else {
    const std::uint32_t r16 = word16(tbl, kR);
    view.pllr_label = hex_text(r16);
    if (band == kBand3) {
      // Inverts w = 16 r + 1. A word of 0 or 1 leaves the step at 0.
      if (r16 > 1) step = kRef20 / ((r16 - 1) / 16.0 * 8.0);
    } else if (r16 != 0) {
      step = mutl * kRef12 / r16;
    }
  }

  const std::uint32_t n24 = word24(tbl, kN);
  view.plln_label = hex_text(n24);

  if (!(step > 0)) {
    view.channel_label = fill_message(kChannelLabel, {"?"});
    return view;
  }
  view.decodable = true;
  view.step_khz = static_cast<float>(step / 1000.0);
  view.channel_label = fill_message(kChannelLabel, {format_step(view.step_khz)});

  // Band 4 removes the factor 64 by integer division. Band 3 halves N and rounds ties to even.
  double n = n24;
  if (band == kBand4)
    n = n24 / 64;
  else if (band == kBand3)
    n = static_cast<double>(round_even(n24 / 2.0));
  // Steps times the step in 10 Hz units, plus the IF of 2140000 x 10 Hz. Worked: 21056 x 6.25 x
  // 100 + 2140000 = 15300000.
  view.freq_text = format_number(n * static_cast<double>(view.step_khz) * 100.0 + 2140000.0);
  return view;
}

PllView read_pll(const Table& tbl, FreqState& state, bool tbl_loaded) {
  PllView view = decode_pll(tbl, state.band, state.mutl);
  if (view.decodable) state.step_khz = view.step_khz;
  if (tbl_loaded) {
    if (state.band == kBand3) {
      // Exact float comparisons: a decoded step only near 1.25 or 6.25 leaves channel_index
      // unchanged.
      if (state.step_khz == 1.25f)
        state.channel_index = 0;
      else if (state.step_khz == 6.25f)
        state.channel_index = 1;
    } else if (state.band == kBand4) {
      if (state.step_khz == 2.5f)
        state.combo1_index = 0;
      else if (state.step_khz == 6.25f)
        state.combo1_index = 1;
      else
        state.combo1_index = 2;
    }
  }
  return view;
}

std::optional<std::int64_t> frequency_hz(const PllView& view) {
  if (!view.decodable) return std::nullopt;
  double freq = 0;
  const char* end = view.freq_text.data() + view.freq_text.size();
  // freq_text is in 10 Hz units. Text that does not parse gives nullopt rather than 0.
  if (std::from_chars(view.freq_text.data(), end, freq).ec != std::errc()) return std::nullopt;
  return round_even(freq * 10.0);
}

std::string format_number(double value) {
  if (!std::isfinite(value)) return "";
  value += 0.0;  // no "-0"
  char buf[400];
  // At most 15 significant digits, which drops the noise of the step multiplication.
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  const std::string_view text(buf, result.ptr);
  if (text.find('e') != std::string_view::npos && std::fabs(value) >= 1) {
    // Large values stay plain digits, as a frequency box shows them.
    result = std::to_chars(buf, buf + sizeof buf, std::nearbyint(value) + 0.0, std::chars_format::fixed, 0);
  }
  return std::string(buf, result.ptr);
}

std::string format_step(float step_khz) {
  if (!std::isfinite(step_khz)) return "";
  char buf[64];
  // Seven significant digits, matching the float precision; adding 0.0f turns -0 into 0.
  const auto result = std::to_chars(buf, buf + sizeof buf, step_khz + 0.0f, std::chars_format::general, 7);
  return std::string(buf, result.ptr);
}

}  // namespace ktx37
