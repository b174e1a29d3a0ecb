/*
 * Checks the byte-level helpers that the other parts build on: get_bits and set_bits on one table
 * entry, round_even with its clamps, the start table image, and parse_decimal. Each case builds a
 * fresh table, either all zero or filled with 0x5A, so a read or write at the wrong entry shows
 * up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "table/numeric.h"
#include "table/start_table.h"
#include "table/table.h"

namespace ktx37::test {

namespace {
// An all-zero table with one entry set, so a read that strays to another entry returns 0.
Table with(int addr, std::uint8_t value) {
  Table t{};
  t[addr] = value;
  return t;
}
}  // namespace

TEST(BitFields, ReadsFieldsOfAnEntry) {
  struct Case {
    std::uint8_t entry;
    int bit, width, expected;
  };
  // 0x26 is 0010 0110: bits 0-1 read 2, bits 2-3 read 1 and bits 4-5 read 2. A width of 8 returns
  // the whole byte.
  const Case cases[] = {
      {0x26, 0, 2, 2}, {0x26, 2, 2, 1}, {0x26, 4, 2, 2}, {0xFC, 4, 2, 3},    {0xF9, 0, 1, 1},
      {0xF9, 1, 1, 0}, {0xF9, 3, 1, 1}, {0xF9, 6, 1, 1}, {0xA5, 0, 8, 0xA5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(get_bits(with(36, c.entry), 36, c.bit, c.width), c.expected)
        << "entry " << int(c.entry) << " bit " << c.bit << " width " << c.width;
  }
}

TEST(BitFields, WritesOnlyTheField) {
  struct Case {
    std::uint8_t before;
    int bit, value, width;
    std::uint8_t after;
  };
  // Writing 2 into bits 4-5 of 0xFF makes those bits 10, giving 0xEF. Writing 3 there in 0x05
  // gives 0x35.
  const Case cases[] = {
      {0xFF, 4, 2, 2, 0xEF},
      {0x05, 4, 3, 2, 0x35},
      {0x00, 6, 1, 1, 0x40},
      {0xF9, 1, 0, 1, 0xF9},
      {0x12, 0, 0xC3, 8, 0xC3},
      // A value that does not fit its field is refused instead of spilling into the neighbours.
      {0x05, 4, 4, 2, 0x05},
      {0x05, 2, -1, 2, 0x05},
      {0x00, 7, 2, 1, 0x00},
  };
  for (const auto& c : cases) {
    // Every other entry must keep the 0x5A fill, which catches writes to neighbouring bytes.
    Table t;
    t.fill(0x5A);
    t[32] = c.before;
    set_bits(t, 32, c.bit, c.value, c.width);
    EXPECT_EQ(t[32], c.after) << "before " << int(c.before);
    for (int i = 0; i < 256; ++i) {
      if (i == 32) continue;
      ASSERT_EQ(t[i], 0x5A) << "entry " << i << " changed";
    }
  }
}

TEST(RoundEven, TiesGoToTheEvenNeighbour) {
  EXPECT_EQ(round_even(2.5), 2);
  EXPECT_EQ(round_even(3.5), 4);
  EXPECT_EQ(round_even(-2.5), -2);
  EXPECT_EQ(round_even(2.4999), 2);
  EXPECT_EQ(round_even(2.5001), 3);
}

TEST(RoundEven, ValuesWithoutANearestIntegerStayDefined) {
  constexpr auto kMax = std::numeric_limits<long long>::max();
  constexpr auto kMin = std::numeric_limits<long long>::min();
  struct Case {
    double value;
    long long expected;
  };
  // 9223372036854775807.0 rounds to 2^63 as a double, one past the long long maximum, so it
  // clamps. 4503599627370497 is 2^52+1, exactly representable, and must come back unchanged.
  const Case cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {1e300, kMax},
      {-1e300, kMin},
      {9223372036854775807.0, kMax},
      {-9223372036854775808.0, kMin},
      {4503599627370497.0, 4503599627370497},
  };
  for (const auto& c : cases) EXPECT_EQ(round_even(c.value), c.expected) << c.value;
}

TEST(StartTable, HoldsTheDocumentedImage) {
  const Table& t = start_tbl();
  EXPECT_EQ(t[8], 0x92);
  EXPECT_EQ(t[0x1F], 0xFC);
  EXPECT_EQ(t[0x3F], 0x51);
  EXPECT_EQ(t[0x63], 0x04);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&t[224]), 10), "KTX34V3.81");
  EXPECT_EQ(t[252], 0xAA);
  EXPECT_EQ(t[253], 0x55);
  // Entries 100-255 hold 0x0C, except the ten text bytes at 224-233 and the bytes at 252 and 253.
  for (int i = 100; i < 256; ++i) {
    if ((i >= 224 && i <= 233) || i == 252 || i == 253) continue;
    ASSERT_EQ(t[i], 0x0C) << "entry " << i;
  }
}

TEST(Numeric, AcceptsSignedDecimalsWithFraction) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Accepted input is an optional sign, digits and at most one point, with digits on at least one
  // side of it. Whitespace, exponents, commas and hex prefixes are refused.
  const Case cases[] = {
      {"12", 12},
      {"-5", -5},
      {"+7", 7},
      {"1.5", 1.5},
      {".5", 0.5},
      {"3.", 3},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"1e3", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numeric, DigitsBeyondDoubleAreStillNumbers) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string text;
    double value;
  };
  // Overflow to infinity and underflow to zero still count as numbers, and 300 leading zeros are
  // fine. A stray letter after 400 digits still fails.
  const Case cases[] = {
      {"1" + std::string(400, '0'), inf},         {"-" + std::string(400, '9'), -inf},
      {"+" + std::string(400, '9') + ".5", inf},  {"0." + std::string(400, '0') + "1", 0.0},
      {"-." + std::string(400, '0') + "7", -0.0}, {std::string(300, '0') + "12", 12.0},
  };
  for (const auto& c : cases) {
    const auto value = parse_decimal(c.text);
    ASSERT_TRUE(value) << c.text.substr(0, 12);
    EXPECT_EQ(*value, c.value) << c.text.substr(0, 12);
  }
  EXPECT_FALSE(parse_decimal(std::string(400, '9') + "x"));
}

}  // namespace ktx37::test
