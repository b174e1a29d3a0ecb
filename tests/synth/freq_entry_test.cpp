/*
 * Drives the frequency entry of the programming window without its widgets: validate_frequency
 * checks typed text against the selected band and spacing, may set the channel step, and writes an
 * accepted frequency into the table. switch_band, select_channel and select_combo1 act for the
 * band list, the channel list and the spacing box. A Table and a FreqState are shared between
 * these calls as in the window, so calls run in sequence and the table is then compared byte for
 * byte with start_tbl or read back through decode_pll and get_bits.
 */
#include <gtest/gtest.h>

#include <string>

#include "synth/freq_entry.h"
#include "synth/pll.h"
#include "table/bands.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {
// The window's band state: a band selected, "1.25KHz" and "5KHz" preset as at start-up.
struct Entry {
  // Starts from the same table the program starts with, so any byte an entry writes shows up
  // against start_tbl().
  Table tbl = start_tbl();
  FreqState state;

  // mutl comes from the band through band_mutl; the channel and combo1 lists start at their first
  // entries.
  explicit Entry(int band, float step = 12.5f) {
    state.band = band;
    state.mutl = band_mutl(band);
    state.step_khz = step;
    state.channel_index = 0;
    state.combo1_index = 0;
  }
  FreqVerdict enter(const std::string& text) { return validate_frequency(tbl, state, text); }
};

// True when a and b agree on all 256 bytes outside the given inclusive index ranges; {{55, 61}}
// ignores bytes 55 through 61.
bool same_outside(const Table& a, const Table& b, std::initializer_list<std::pair<int, int>> ranges) {
  for (int i = 0; i < 256; ++i) {
    bool skip = false;
    for (auto [lo, hi] : ranges) skip = skip || (i >= lo && i <= hi);
    if (!skip && a[i] != b[i]) return false;
  }
  return true;
}
}  // namespace

// The message quotes the band's bounds as text; band -1 still yields a message, with 00000 for
// both bounds.
TEST(FreqEntry, BoundsMessageQuotesTheBandText) {
  EXPECT_EQ(bounds_message(3), "Frequency setting error(13700000 < = Frequency < =17500000 )");
  EXPECT_EQ(bounds_message(4), "Frequency setting error(13000000 < = Frequency < =18000000 )");
  EXPECT_EQ(bounds_message(0), "Frequency setting error(92900000 < = Frequency < =93200000 )");
  EXPECT_EQ(bounds_message(-1), "Frequency setting error(00000 < = Frequency < =00000 )");
}

TEST(FreqEntry, BandBoundsAreAcceptedAndOneUnitBeyondIsRefused) {
  struct Case {
    int band;
    int combo1;
    std::int32_t low, high;
  };
  // Band 4 is tried with combo1 index 2, the Auto entry, which takes a step from the frequency
  // instead of demanding the 5 kHz raster.
  const Case cases[] = {{0, 0, 92900000, 93200000},
                        {1, 0, 40000000, 49900000},
                        {2, 0, 27800000, 28600000},
                        {3, 0, 13700000, 17500000},
                        {4, 2, 13000000, 18000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "band " << c.band);
    for (std::int32_t f : {c.low, c.high}) {
      Entry e(c.band);
      e.state.combo1_index = c.combo1;
      const auto v = e.enter(std::to_string(f));
      EXPECT_EQ(v.check, FreqCheck::Accepted) << f << " " << v.message;
      EXPECT_EQ(v.freq, f);
      // decode_pll reads the frequency back out of the table, showing the bound was encoded and
      // not only accepted.
      EXPECT_EQ(decode_pll(e.tbl, c.band, e.state.mutl).freq_text, std::to_string(f));
    }
    for (std::int32_t f : {c.low - 1, c.high + 1}) {
      Entry e(c.band);
      e.state.combo1_index = c.combo1;
      const auto v = e.enter(std::to_string(f));
      EXPECT_EQ(v.check, FreqCheck::OutOfBand) << f;
      EXPECT_EQ(v.message, bounds_message(c.band));
      // A refused frequency leaves the table untouched.
      EXPECT_EQ(e.tbl, start_tbl());
    }
  }
}

TEST(FreqEntry, Band1TakesTheStepFromTheFrequency) {
  struct Case {
    const char* text;
    FreqCheck check;
    float step;
  };
  // In band 1 the step becomes 12.5, 10 or 6.25 by the raster the frequency fits: 45400000 gives
  // 12.5, 45401000 gives 10, 45400625 gives 6.25; 45400100 fits none, so it is refused and the
  // preset 1.0 stays.
  const Case cases[] = {{"45400000", FreqCheck::Accepted, 12.5f},
                        {"45401000", FreqCheck::Accepted, 10.0f},
                        {"45400625", FreqCheck::Accepted, 6.25f},
                        {"45400100", FreqCheck::SpacingError, 1.0f}};
  for (const auto& c : cases) {
    Entry e(1, 1.0f);
    const auto v = e.enter(c.text);
    EXPECT_EQ(v.check, c.check) << c.text;
    EXPECT_EQ(e.state.step_khz, c.step) << c.text;
    if (c.check == FreqCheck::SpacingError) {
      EXPECT_EQ(v.message, "Channel Spacing Error!");
      EXPECT_EQ(e.tbl, start_tbl());
    } else {
      // 3 is band 1's mutl, as the BandSwitch cases show.
      EXPECT_EQ(decode_pll(e.tbl, 1, 3).freq_text, c.text);
    }
  }
}

TEST(FreqEntry, Band4SpacingEntriesDecideRasterAndStep) {
  struct Case {
    int combo1;
    const char* text;
    FreqCheck check;
    float step;
  };
  const Case cases[] = {
      {0, "15300250", FreqCheck::SpacingError, 2.5f},  // "5KHz" needs a 5 kHz raster
      {2, "15300250", FreqCheck::Accepted, 2.5f},      // "Auto" falls back to 2.5
      {2, "15300000", FreqCheck::Accepted, 12.5f},     {2, "15300625", FreqCheck::Accepted, 6.25f},
      {2, "15300100", FreqCheck::SpacingError, 7.0f},  {1, "15300625", FreqCheck::Accepted, 6.25f},
      {1, "15300250", FreqCheck::SpacingError, 6.25f},  // the step stays set
      {-1, "15300100", FreqCheck::Accepted, 7.0f},      // no entry: no test
  };
  for (const auto& c : cases) {
    Entry e(4, 7.0f);
    e.state.combo1_index = c.combo1;
    e.state.gp_freq = "before";
    const auto v = e.enter(c.text);
    EXPECT_EQ(v.check, c.check) << c.combo1 << " " << c.text;
    EXPECT_EQ(e.state.step_khz, c.step) << c.combo1 << " " << c.text;
    // gp_freq, the text band 4 offers again later, changes only when an entry is accepted.
    EXPECT_EQ(e.state.gp_freq, c.check == FreqCheck::Accepted ? c.text : "before");
  }
}

TEST(FreqEntry, Band3SpacingEntriesDecideRasterAndStep) {
  struct Case {
    int channel;
    const char* text;
    FreqCheck check;
    float step;
  };
  // Band 3 takes its step from the channel list: index 0 gives 1.25, index 1 gives 6.25 and
  // refuses 15300125, and -1, no channel, keeps 2.5 and checks no raster.
  const Case cases[] = {{0, "15300125", FreqCheck::Accepted, 1.25f},
                        {1, "15300125", FreqCheck::SpacingError, 6.25f},
                        {1, "15300625", FreqCheck::Accepted, 6.25f},
                        {-1, "15300001", FreqCheck::Accepted, 2.5f}};
  for (const auto& c : cases) {
    Entry e(3, 2.5f);
    e.state.channel_index = c.channel;
    EXPECT_EQ(e.enter(c.text).check, c.check) << c.channel << " " << c.text;
    EXPECT_EQ(e.state.step_khz, c.step) << c.channel << " " << c.text;
  }
}

TEST(FreqEntry, Bands0And2KeepTheCurrentStep) {
  struct Case {
    int band;
    float step;
    const char* text;
    FreqCheck check;
  };
  // Bands 0 and 2 check against the step already set and never change it; a step of 0 is refused
  // as a spacing error.
  const Case cases[] = {{0, 12.5f, "93100000", FreqCheck::Accepted},
                        {0, 12.5f, "93100625", FreqCheck::SpacingError},
                        {2, 6.25f, "28501250", FreqCheck::Accepted},
                        {2, 6.25f, "28500125", FreqCheck::SpacingError},
                        {0, 0.0f, "93100000", FreqCheck::SpacingError}};  // step 0: no division by zero
  for (const auto& c : cases) {
    Entry e(c.band, c.step);
    EXPECT_EQ(e.enter(c.text).check, c.check) << c.band << " " << c.text;
    EXPECT_EQ(e.state.step_khz, c.step);
  }
}

TEST(FreqEntry, TextsThatAreNoFrequency) {
  struct Case {
    std::string text;
    FreqCheck check;
  };
  // Numbers beyond the int32 range count as not numeric, while 2147483647 and a negative value
  // parse and fail only on the band; a leading space is not numeric. Empty text gives no message,
  // and no case touches the table.
  const Case cases[] = {{"", FreqCheck::Empty},
                        {"12a", FreqCheck::NotNumeric},
                        {"1e7", FreqCheck::NotNumeric},
                        {" 15300000", FreqCheck::NotNumeric},
                        {"-", FreqCheck::NotNumeric},
                        {"2147483648", FreqCheck::NotNumeric},
                        {"99999999999", FreqCheck::NotNumeric},
                        {"1" + std::string(400, '0'), FreqCheck::NotNumeric},
                        {"2147483647", FreqCheck::OutOfBand},
                        {"-15300000", FreqCheck::OutOfBand}};
  for (const auto& c : cases) {
    Entry e(3);
    const auto v = e.enter(c.text);
    EXPECT_EQ(v.check, c.check) << c.text;
    if (c.check == FreqCheck::NotNumeric) { EXPECT_EQ(v.message, "Please insert a decimal numeric!"); }
    if (c.check == FreqCheck::Empty) { EXPECT_EQ(v.message, ""); }
    EXPECT_EQ(e.tbl, start_tbl()) << c.text;
  }
}

TEST(FreqEntry, FractionsRoundToEven) {
  struct Case {
    const char* text;
    std::int32_t f;
  };
  // Halves round to the even neighbour: 15300000.5 goes down to 15300000 and 15299999.5 goes up to
  // it; .4 rounds down.
  const Case cases[] = {{"15300000.4", 15300000}, {"15300000.5", 15300000}, {"15299999.5", 15300000}};
  for (const auto& c : cases) {
    Entry e(3);
    const auto v = e.enter(c.text);
    EXPECT_EQ(v.check, FreqCheck::Accepted) << c.text;
    EXPECT_EQ(v.freq, c.f) << c.text;
  }
}

TEST(FreqEntry, KeyReleaseRefusesOnlyNonNumericText) {
  // While typing, partial numbers such as empty text, a sign with decimals or a trailing dot pass;
  // letters, an exponent and inner spaces are refused.
  for (const char* ok : {"", "1", "-1.5", "153."}) EXPECT_FALSE(freq_text_refused(ok)) << ok;
  for (const char* bad : {"a", "15300000x", "1e5", "1 5"}) EXPECT_TRUE(freq_text_refused(bad)) << bad;
}

TEST(BandSwitch, SetsMutlStepAndDefaultText) {
  struct Case {
    int band;
    int mutl;
    float step;
    const char* text;
    int mark;
  };
  // Each band sets its own mutl and step and offers a default text; band 4 offers the remembered
  // gp_freq 14000000 rather than the passed text and clears the bit get_bits(t, 32, 6, 1) reads,
  // which the other bands set.
  const Case cases[] = {{0, 5, 12.5f, "93101250", 1},
                        {1, 3, 12.5f, "45400000", 1},
                        {2, 3, 12.5f, "28501250", 1},
                        {3, 1, 1.25f, "15300000", 1},
                        {4, 1, 7.0f, "14000000", 0}};
  for (const auto& c : cases) {
    Table t = start_tbl();
    FreqState state;
    state.step_khz = 7.0f;
    state.mutl = 9;
    state.gp_freq = "14000000";
    EXPECT_EQ(switch_band(t, state, c.band, "15300000"), c.text);
    EXPECT_EQ(state.band, c.band);
    EXPECT_EQ(state.mutl, c.mutl);
    EXPECT_EQ(state.step_khz, c.step);
    EXPECT_EQ(get_bits(t, 32, 6, 1), c.mark);
  }
}

TEST(BandSwitch, StartUpEncodesTheDefaultFrequency) {
  Entry e(-1);
  // Going from no band to band 3 and entering the offered text writes only bytes 55 to 61 of the
  // start table.
  const std::string text = switch_band(e.tbl, e.state, 3, "15300000");
  ASSERT_EQ(e.enter(text).check, FreqCheck::Accepted);
  const std::uint8_t expected[] = {0x50, 0x03, 0x36, 0x80, 0x97, 0x82, 0xF1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(e.tbl[55 + i], expected[i]) << 55 + i;
  EXPECT_TRUE(same_outside(e.tbl, start_tbl(), {{55, 61}}));
  EXPECT_EQ(e.state.channel_index, 0);
}

TEST(BandSwitch, Band4AndBackChangesOnlyFrequencyBytes) {
  Entry e(-1);
  // The start-up sequence first, so the saved table is what the window holds at band 3.
  e.enter(switch_band(e.tbl, e.state, 3, "15300000"));
  const Table started = e.tbl;
  ASSERT_EQ(e.enter(switch_band(e.tbl, e.state, 4, "15300000")).check, FreqCheck::Accepted);
  EXPECT_EQ(get_bits(e.tbl, 32, 6, 1), 0);
  ASSERT_EQ(e.enter(switch_band(e.tbl, e.state, 3, "15300000")).check, FreqCheck::Accepted);
  // same_outside shows nothing outside those bytes changed; the full comparison then shows they
  // too returned to their band 3 values.
  EXPECT_TRUE(same_outside(e.tbl, started, {{3, 3}, {32, 32}, {48, 61}}));
  EXPECT_EQ(e.tbl, started);
}

TEST(BandSwitch, Band4OffersTheLastAcceptedFrequencyAgain) {
  Entry e(-1);
  // Band 4's accepted 15000000 is kept in gp_freq through two other bands and offered again in
  // place of the passed 45400000.
  e.enter(switch_band(e.tbl, e.state, 4, "15300000"));
  ASSERT_EQ(e.enter("15000000").check, FreqCheck::Accepted);
  e.enter(switch_band(e.tbl, e.state, 0, "15000000"));
  e.enter(switch_band(e.tbl, e.state, 1, "93101250"));
  EXPECT_EQ(switch_band(e.tbl, e.state, 4, "45400000"), "15000000");
}

TEST(BandSwitch, NoBandOnlySetsTheMark) {
  Table t = start_tbl();
  t[32] = 0;
  FreqState state;
  // With no band only the mark in byte 32 is set, and an empty text is offered.
  EXPECT_EQ(switch_band(t, state, -1, "15300000"), "");
  EXPECT_EQ(state.band, -1);
  EXPECT_EQ(t[32], 0x40);
}

TEST(ChannelList, EncodesTheBoxTextWithoutValidating) {
  Entry e(3);
  e.tbl[32] = 0;
  // select_channel encodes the box text straight into the table without band checks, sets the
  // channel's step (6.25 for index 1) and sets the mark bit.
  select_channel(e.tbl, e.state, 1, "15300125");
  EXPECT_EQ(e.state.step_khz, 6.25f);
  EXPECT_EQ(e.state.channel_index, 1);
  EXPECT_EQ(e.tbl[56], 0x00);
  EXPECT_EQ(e.tbl[57], 0xA4);
  EXPECT_EQ(e.tbl[58], 0x80);
  EXPECT_EQ(e.tbl[54], 2);
  EXPECT_EQ(get_bits(e.tbl, 32, 6, 1), 1);
}

TEST(ChannelList, TextThatIsNoFrequencyEncodesNothing) {
  // Text that is no usable frequency writes no frequency bytes, yet the step still follows channel
  // 0 and byte 32 may change.
  for (const char* text : {"", "abc", "-15300000", "99999999999"}) {
    Entry e(3);
    select_channel(e.tbl, e.state, 0, text);
    EXPECT_EQ(e.state.step_khz, 1.25f);
    EXPECT_TRUE(same_outside(e.tbl, start_tbl(), {{32, 32}})) << text;
  }
}

TEST(Combo1, AutoClearsTheBandMarkAndHidesFlash) {
  struct Case {
    int index;
    int mark;
    bool show;
  };
  // Indexes 0 and 1 set the mark bit and return true to show flash; index 2, Auto, clears it and
  // returns false. mutl goes to 1 in every case, from the 5 set before.
  const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 0, false}};
  for (const auto& c : cases) {
    Entry e(4);
    e.state.mutl = 5;
    e.tbl[32] = 0x00;
    if (c.mark == 0) e.tbl[32] = 0x40;
    EXPECT_EQ(select_combo1(e.tbl, e.state, c.index), c.show);
    EXPECT_EQ(get_bits(e.tbl, 32, 6, 1), c.mark);
    EXPECT_EQ(e.state.mutl, 1);
    EXPECT_EQ(e.state.combo1_index, c.index);
  }
}

}  // namespace ktx37::test
