/*
 * Checks the fixed per-band constants and the guess of a band from a loaded table. Each band's low
 * and high bounds are the MHz figures of its list text times 100000; for example, 929 MHz becomes
 * 92900000. detect_band returns a band with its mutl, or nothing when no rule matches.
 */
#include <gtest/gtest.h>

#include "table/bands.h"
#include "table/start_table.h"

namespace ktx37::test {

TEST(Bands, BoundsComeFromTheListTexts) {
  struct Case {
    int band;
    const char* text;
    std::int32_t low, high;
    int mutl;
  };
  const Case cases[] = {
      {0, "929-932MHz", 92900000, 93200000, 5},     {1, "400-499MHz", 40000000, 49900000, 3},
      {2, "278-286MHz", 27800000, 28600000, 3},     {3, "137-175MHz", 13700000, 17500000, 1},
      {4, "130-180MHz(GP)", 13000000, 18000000, 1},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(band_text(c.band), c.text);
    EXPECT_EQ(band_low(c.band), c.low);
    EXPECT_EQ(band_high(c.band), c.high);
    EXPECT_EQ(band_mutl(c.band), c.mutl);
  }
}

TEST(DetectBand, FollowsByte55ThenControlByteThenFirstDigit) {
  struct Case {
    std::uint8_t b48, b55, b59;
    std::optional<int> band;
    int mutl;
  };
  // With byte 55 at 8 and byte 59 at 0, a first digit of 9, 4 or 2 picks band 0, 1 or 2, and 3
  // picks nothing. The byte 55/59 pairs 0x50/0x97 and 0x10/0x17 select bands 3 and 4. Byte 55 at 0
  // also gives band 4.
  const Case cases[] = {
      {9, 8, 0x00, 0, 5},
      {4, 8, 0x00, 1, 3},
      {2, 8, 0x00, 2, 3},
      {1, 0x50, 0x97, 3, 1},
      {9, 0, 0x00, 4, 1},
      {1, 0x10, 0x17, 4, 1},
      {3, 8, 0x00, std::nullopt, 0},
      {0xFF, 0xFF, 0xFF, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    Table t = start_tbl();
    t[48] = c.b48;
    t[55] = c.b55;
    t[59] = c.b59;
    const auto match = detect_band(t);
    ASSERT_EQ(match.has_value(), c.band.has_value()) << "byte 48 = " << int(c.b48);
    if (match) {
      EXPECT_EQ(match->band, *c.band);
      EXPECT_EQ(match->mutl, c.mutl);
    }
  }
}

}  // namespace ktx37::test
