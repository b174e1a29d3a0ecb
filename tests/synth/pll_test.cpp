/*
 * Checks the PLL word encoder SetFreqPLL, the decoders decode_pll and read_pll, and the number
 * formatters, using a table of worked example rows and a set of extreme inputs. Each row is
 * encoded into a start table by SetFreqPLL and read back by decode_pll, so the two directions are
 * tested as a pair. The byte layout is: bytes 48-54 hold seven digits, 55 the increment byte,
 * 56-58 the N word, 59 the control byte and 60-61 the R word. Byte 3 is written only for bands 3
 * and 4. read_pll adds the FreqState side: it copies a decoded step into the state and, when
 * loading, moves the spacing selection. The remaining tests push zero, NaN, huge and random values
 * through the same calls and require a defined result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "synth/pll.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {
// One row of the PLL word examples: what SetFreqPLL writes and what decoding gives back.
struct PllRow {
  int band;
  std::int32_t freq;
  float step;
  std::uint8_t mutl;
  // Rows of bands 3 and 4 give the value byte 3 must hold afterwards; rows of bands 0-2 give none.
  std::optional<std::uint8_t> byte3;  // nullopt: not written
  // The frequency's leading seven decimal digits, one per byte; for example, 93101250 gives
  // 9,3,1,0,1,2,5.
  std::array<std::uint8_t, 7> digits;
  std::uint8_t incd;
  std::array<std::uint8_t, 3> n;
  std::uint8_t control;
  std::array<std::uint8_t, 2> r;
};

// Some rows repeat a band and frequency with a different step, such as rows 2 and 3 at 28501250.
// Their digits stay the same while the increment, N and R bytes change.
const PllRow kRows[] = {
    {0, 93101250, 12.5f, 5, std::nullopt, {9, 3, 1, 0, 1, 2, 5}, 0x08, {0x01, 0x1C, 0x41}, 0x00, {0x14, 0x00}},
    {1, 45400000, 12.5f, 3, std::nullopt, {4, 5, 4, 0, 0, 0, 0}, 0x08, {0x00, 0x87, 0x30}, 0x00, {0x0C, 0x00}},
    {2, 28501250, 12.5f, 3, std::nullopt, {2, 8, 5, 0, 1, 2, 5}, 0x08, {0x00, 0x52, 0x61}, 0x00, {0x0C, 0x00}},
    {2, 28501250, 6.25f, 3, std::nullopt, {2, 8, 5, 0, 1, 2, 5}, 0x10, {0x00, 0xA4, 0xC2}, 0x00, {0x18, 0x00}},
    {3, 15300000, 1.25f, 1, 0x00, {1, 5, 3, 0, 0, 0, 0}, 0x50, {0x03, 0x36, 0x80}, 0x97, {0x82, 0xF1}},
    {3, 15300000, 6.25f, 1, 0x00, {1, 5, 3, 0, 0, 0, 0}, 0x10, {0x00, 0xA4, 0x80}, 0x97, {0x1A, 0x31}},
    {4, 15300000, 2.5f, 1, 0x04, {1, 5, 3, 0, 0, 0, 0}, 0x28, {0x33, 0x68, 0x00}, 0x17, {0x17, 0x88}},
    {4, 15300000, 6.25f, 1, 0x01, {1, 5, 3, 0, 0, 0, 0}, 0x10, {0x14, 0x90, 0x00}, 0x17, {0xA3, 0x08}},
    {4, 15300000, 12.5f, 1, 0x00, {1, 5, 3, 0, 0, 0, 0}, 0x08, {0x0A, 0x48, 0x00}, 0x17, {0xD1, 0x88}},
};

// Preset into byte 3 before encoding. It differs from every byte-3 value in kRows, so a write of
// 0x00 shows up as a change.
constexpr std::uint8_t kUntouched = 0xEE;

// Encodes from start_tbl, so that addresses outside the PLL bytes can be compared with it
// afterwards. The EXPECT_TRUE records a failure but still returns the table.
Table encoded(const PllRow& row) {
  Table t = start_tbl();
  t[3] = kUntouched;
  EXPECT_TRUE(SetFreqPLL(t, row.band, row.step, row.mutl, row.freq));
  return t;
}

// Only byte 3 and the R bytes 60-61 are replaced; the digits and the N word stay those of the
// start table. ZeroDivisorsAreUndecodable relies on this for its N label check.
Table with_r_words(std::uint8_t b3, std::uint8_t b60, std::uint8_t b61) {
  Table t = start_tbl();
  t[3] = b3;
  t[60] = b60;
  t[61] = b61;
  return t;
}
}  // namespace

TEST(SetFreqPLL, EveryExampleRowEncodesToItsBytes) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << "band " << row.band << " step " << row.step);
    const Table t = encoded(row);
    // For bands 0-2, byte 3 must still hold the preset marker.
    EXPECT_EQ(t[3], row.byte3.value_or(kUntouched));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(t[48 + i], row.digits[i]) << "digit " << i;
    EXPECT_EQ(t[55], row.incd);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t[56 + i], row.n[i]) << "N byte " << i;
    EXPECT_EQ(t[59], row.control);
    EXPECT_EQ(t[60], row.r[0]);
    EXPECT_EQ(t[61], row.r[1]);
    // Nothing outside byte 3 and bytes 48-61 changes.
    const Table& s = start_tbl();
    // Table is indexed 0-255; every address outside byte 3 and bytes 48-61 must equal the start
    // table.
    for (int a = 0; a < 256; ++a)
      if (a != 3 && (a < 48 || a > 61)) { EXPECT_EQ(t[a], s[a]) << "address " << a; }
  }
}

TEST(DecodePll, EveryExampleRowDecodesToItsFrequencyAndStep) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << "band " << row.band << " step " << row.step);
    Table t = encoded(row);
    if (!row.byte3) t[3] = 0x55;  // bands 0-2 never read byte 3
    // Band and mutl come from the row, not from anything stored in the table.
    const PllView view = decode_pll(t, row.band, row.mutl);
    EXPECT_TRUE(view.decodable);
    EXPECT_EQ(view.step_khz, row.step);
    // std::to_string of the int32 gives plain digits, so the round trip must return exactly the
    // encoded frequency.
    EXPECT_EQ(view.freq_text, std::to_string(row.freq));
  }
}

TEST(DecodePll, LabelsFollowTheLabelRules) {
  struct Case {
    int row;
    const char* r;
    const char* n;
    const char* incd;
    const char* mutl;
    const char* channel;
  };
  // Labels are the bytes in upper-case hex without leading zeros. Row 0's R bytes 0x14,0x00 read
  // "1400", and its N bytes 0x01,0x1C,0x41 read "11C41". Row 6 puts byte 3 (0x04) in front of its
  // R bytes 0x17,0x88, giving "41788".
  const Case cases[] = {
      {0, "1400", "11C41", "8", "5", "12.5KHz"},
      {4, "82F1", "33680", "50", "1", "1.25KHz"},
      {5, "1A31", "A480", "10", "1", "6.25KHz"},
      {7, "1A308", "149000", "10", "1", "6.25KHz"},  // band 4: the whole 24-bit R word
      {6, "41788", "336800", "28", "1", "2.5KHz"},
  };
  for (const auto& c : cases) {
    const PllRow& row = kRows[c.row];
    const PllView view = decode_pll(encoded(row), row.band, row.mutl);
    EXPECT_EQ(view.pllr_label, c.r) << c.row;
    EXPECT_EQ(view.plln_label, c.n) << c.row;
    EXPECT_EQ(view.incd_label, c.incd) << c.row;
    EXPECT_EQ(view.mutl_label, c.mutl) << c.row;
    EXPECT_EQ(view.channel_label, c.channel) << c.row;
  }
}

// A whole 10 kHz step is labelled "10KHz" with no ".0". 45401000 lies on that step's raster, so it
// decodes unchanged.
TEST(DecodePll, TenKilohertzStepShowsWithoutFraction) {
  Table t = start_tbl();
  ASSERT_TRUE(SetFreqPLL(t, 1, 10.0f, 3, 45401000));
  const PllView view = decode_pll(t, 1, 3);
  EXPECT_EQ(view.channel_label, "10KHz");
  EXPECT_EQ(view.incd_label, "A");
  EXPECT_EQ(view.freq_text, "45401000");
}

// 15300125 lies 125 units above 15300000, less than one 6.25 kHz step. The expected N bytes
// 0x00,0xA4,0x80 are exactly row 5's, so the remainder is dropped. The digit bytes still carry the
// typed 1,5,3,0,0,1,2, while decoding reports 15300000.
TEST(SetFreqPLL, OffRasterBand3FrequencyDropsTheRemainder) {
  Table t = start_tbl();
  ASSERT_TRUE(SetFreqPLL(t, 3, 6.25f, 1, 15300125));
  EXPECT_EQ(t[56], 0x00);
  EXPECT_EQ(t[57], 0xA4);
  EXPECT_EQ(t[58], 0x80);
  const std::array<std::uint8_t, 7> digits = {1, 5, 3, 0, 0, 1, 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t[48 + i], digits[i]);
  EXPECT_EQ(decode_pll(t, 3, 1).freq_text, "15300000");
}

// Rejected steps are 0, 0.0004 kHz (0.4 Hz, which rounds to zero), a negative step and NaN. Each
// is refused for every band from -1 to 4, valid bands included. The table must compare equal to a
// fresh start table, so nothing is written before the refusal.
TEST(SetFreqPLL, ZeroStepEncodesNothing) {
  for (float step : {0.0f, 0.0004f, -1.25f, std::numeric_limits<float>::quiet_NaN()}) {
    for (int band = -1; band <= 4; ++band) {
      Table t = start_tbl();
      EXPECT_FALSE(SetFreqPLL(t, band, step, 1, 15300000)) << step;
      EXPECT_EQ(t, start_tbl());
    }
  }
}

// There are no expectations here: the test passes if every call returns without crashing.
// SetFreqPLL's result is ignored because either outcome is acceptable for these inputs.
TEST(SetFreqPLL, AnyFrequencyAndStepStaysWithinTheTable) {
  // Out-of-band and extreme values: no overflow, every byte written modulo 256.
  const std::int32_t freqs[] = {0,
                                -1,
                                -15300000,
                                2139999,
                                99999999,
                                std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::min()};
  // 1e9 kHz and float max exceed int32 when expressed in Hz, so they reach step_hz's upper clamp.
  const float steps[] = {0.001f, 1.25f, 12.5f, 1e9f, std::numeric_limits<float>::max()};
  for (std::int32_t f : freqs)
    for (float s : steps)
      for (int band = -1; band <= 4; ++band)
        for (std::uint8_t mutl : {0, 1, 255}) {
          Table t = start_tbl();
          SetFreqPLL(t, band, s, mutl, f);
          decode_pll(t, band, mutl);
        }
}

// step_hz converts kHz to whole Hz, so 1.25 gives 1250 and 0.0015 kHz (1.5 Hz) gives 2. Zero,
// negative and NaN give 0, and anything past int32 clamps to 2147483647.
TEST(StepHz, RoundsToTheNearestHertz) {
  struct Case {
    float khz;
    std::int32_t hz;
  };
  const Case cases[] = {{1.25f, 1250},
                        {2.5f, 2500},
                        {6.25f, 6250},
                        {10.0f, 10000},
                        {12.5f, 12500},
                        {0.0f, 0},
                        {-6.25f, 0},
                        {0.0004f, 0},
                        {0.0015f, 2},
                        {1e30f, 2147483647},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(step_hz(c.khz), c.hz) << c.khz;
}

TEST(DecodePll, ZeroDivisorsAreUndecodable) {
  struct Case {
    int band;
    std::uint8_t mutl;
    std::uint8_t b3, b60, b61;
    bool decodable;
  };
  // These are the edges where decoding turns on. Band 3 fails with byte 61 at 0x01 but decodes at
  // 0x02, and band 4 flips between 0x1F and 0x20. A nonzero byte 3 alone makes band 4 decodable.
  // Band 2 with mutl 0, and band -1, fail.
  const Case cases[] = {
      {0, 5, 0, 0x00, 0x00, false},  {1, 3, 0, 0x00, 0x00, false}, {2, 0, 0, 0x0C, 0x00, false},
      {-1, 1, 0, 0x00, 0x00, false}, {2, 3, 0, 0x00, 0x01, true},  {3, 1, 0, 0x00, 0x00, false},
      {3, 1, 0, 0x00, 0x01, false},  {3, 1, 0, 0x00, 0x02, true},  {4, 1, 0, 0x00, 0x00, false},
      {4, 1, 0, 0x00, 0x1F, false},  {4, 1, 0, 0x00, 0x20, true},  {4, 1, 0x01, 0x00, 0x00, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "band " << c.band << " R " << int(c.b3) << "/" << int(c.b60) << "/"
                                    << int(c.b61));
    const PllView view = decode_pll(with_r_words(c.b3, c.b60, c.b61), c.band, c.mutl);
    EXPECT_EQ(view.decodable, c.decodable);
    // An undecodable view still has its fields filled: an empty frequency, "?KHz" and the raw word
    // labels.
    if (!c.decodable) {
      EXPECT_EQ(view.freq_text, "");
      EXPECT_EQ(view.channel_label, "?KHz");
      EXPECT_FALSE(view.pllr_label.empty());  // the words themselves still show
      EXPECT_EQ(view.plln_label, "66D0");     // the start table's own N word
    }
  }
}

// Every band, several mutl values, and tables of all 0x00 and all 0xFF are tried. A decoded view
// must hand its positive step to the state; a failure must leave the state's 6.25 in place.
TEST(ReadPll, UndecodableTableKeepsTheStep) {
  for (std::uint8_t fill : {0x00, 0xFF}) {
    for (int band = -1; band <= 4; ++band) {
      for (std::uint8_t mutl : {0, 1, 3, 5, 255}) {
        Table t;
        t.fill(fill);
        FreqState state;
        state.band = band;
        state.mutl = mutl;
        state.step_khz = 6.25f;
        const PllView view = read_pll(t, state, true);
        if (view.decodable) {
          EXPECT_GT(view.step_khz, 0.0f);
          EXPECT_FALSE(view.freq_text.empty());
          EXPECT_EQ(state.step_khz, view.step_khz);
        } else {
          EXPECT_EQ(state.step_khz, 6.25f) << "band " << band << " fill " << int(fill);
          EXPECT_EQ(view.channel_label, "?KHz");
        }
      }
    }
  }
}

TEST(DecodePll, RandomTablesNeverFail) {
  // The fixed seed makes the 3000 random tables the same on every run.
  std::mt19937 rng(37);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 3000; ++i) {
    Table t;
    for (auto& b : t) b = static_cast<std::uint8_t>(byte(rng));
    for (int band = -1; band <= 4; ++band) {
      FreqState state;
      state.band = band;
      state.mutl = static_cast<std::uint8_t>(byte(rng));
      const PllView view = read_pll(t, state, true);
      // Besides not crashing, the only rule checked is that decodable holds exactly when a
      // frequency text was produced.
      EXPECT_EQ(view.decodable, !view.freq_text.empty());
    }
  }
}

TEST(ReadPll, LoadedTableSelectsTheMatchingSpacingEntry) {
  struct Case {
    int row;
    int band;
    int channel_before, combo_before;
    int channel_after, combo_after;
  };
  // Band 3 selects through channel_index, with 0 for 1.25 kHz and 1 for 6.25 kHz. Band 4 selects
  // through combo1_index, with 0, 1 and 2 for 2.5, 6.25 and 12.5 kHz, and its channel_index stays
  // put. Each case starts on another entry, so the move is visible.
  const Case cases[] = {
      {4, 3, 1, 0, 0, 0},  // 1.25 -> "1.25KHz"
      {5, 3, 0, 0, 1, 0},  // 6.25 -> "6.25KHz"
      {6, 4, 1, 1, 1, 0},  // 2.5 -> "5KHz"
      {7, 4, 1, 0, 1, 1},  // 6.25 -> "6.25KHz"
      {8, 4, 1, 0, 1, 2},  // 12.5 -> "Auto"
  };
  for (const auto& c : cases) {
    FreqState state;
    state.band = c.band;
    state.channel_index = c.channel_before;
    state.combo1_index = c.combo_before;
    read_pll(encoded(kRows[c.row]), state, true);
    EXPECT_EQ(state.channel_index, c.channel_after) << c.row;
    EXPECT_EQ(state.combo1_index, c.combo_after) << c.row;
    EXPECT_EQ(state.step_khz, kRows[c.row].step);
  }
}

TEST(ReadPll, Band3StepOfNeitherEntryKeepsTheSelection) {
  Table t = start_tbl();
  // 12.5 kHz matches neither band 3 entry, so the selection has nothing to move to.
  ASSERT_TRUE(SetFreqPLL(t, 3, 12.5f, 1, 15300000));
  FreqState state;
  state.band = 3;
  state.channel_index = 1;
  const PllView view = read_pll(t, state, true);
  EXPECT_EQ(state.channel_index, 1);
  EXPECT_EQ(view.channel_label, "12.47024KHz");  // R = 210 after rounding
}

TEST(ReadPll, RefreshWithoutLoadLeavesTheListsAlone) {
  FreqState state;
  state.band = 4;
  state.combo1_index = 0;
  // Without loading, combo1_index stays at 0 even though 12.5 kHz would select entry 2. step_khz
  // still follows the table.
  read_pll(encoded(kRows[8]), state, false);
  EXPECT_EQ(state.combo1_index, 0);
  EXPECT_EQ(state.step_khz, 12.5f);
}

// format_number writes no exponent and no trailing zeros, 1e16 included. -0.0 loses its sign and
// NaN gives an empty string.
TEST(FormatNumber, WritesPlainDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{15300000, "15300000"},
                        {12.5, "12.5"},
                        {1.25, "1.25"},
                        {10, "10"},
                        {28501250.5, "28501250.5"},
                        {-0.0, "0"},
                        {1e16, "10000000000000000"},
                        {std::nan(""), ""}};
  for (const auto& c : cases) EXPECT_EQ(format_number(c.value), c.text) << c.value;
}

TEST(FormatStep, KeepsSinglePrecisionDigits) {
  EXPECT_EQ(format_step(1.25f), "1.25");
  EXPECT_EQ(format_step(12.5f), "12.5");
  EXPECT_EQ(format_step(10.0f), "10");
  // A long float quotient comes out as the seven significant digits "0.6393628".
  EXPECT_EQ(format_step(static_cast<float>(20950000.0 / ((0xFFFF - 1) / 16.0 * 8.0) / 1000.0)), "0.6393628");
}

}  // namespace ktx37::test
