/*
 * Checks the pager's capcodes. There are four slots in the table, each four bytes from offset 8 +
 * 4 × slot; the first three bytes hold an enable bit and the capcode, and the value is shown as
 * seven digits. check_capcode_entry tests each text typed into a capcode box, and with derive on
 * it may refuse box 0 because of its derived second capcode. increase_capcode steps a shown
 * capcode. The calculator adds count × step to an address, and apply_result takes the result only
 * within 0 to 2097151.
 */
#include <gtest/gtest.h>

#include <string>

#include "pager/capcode.h"
#include "table/start_table.h"

namespace ktx37::test {

TEST(Capcode, StartTableHoldsTheSameCapcodeInEverySlot) {
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(read_capcode(start_tbl(), slot), 1234567u);
    EXPECT_EQ(capcode_text(read_capcode(start_tbl(), slot)), "1234567");
  }
}

TEST(Capcode, TextHasSevenDigits) {
  EXPECT_EQ(capcode_text(8), "0000008");
  EXPECT_EQ(capcode_text(0), "0000000");
  EXPECT_EQ(capcode_text(234575), "0234575");
  EXPECT_EQ(capcode_text(8388607), "8388607");
}

TEST(Capcode, PutKeepsTheEnableBitAndTheFourthByte) {
  struct Case {
    std::int64_t v;
    std::uint8_t b0, b1, b2;
  };
  // 1234567 is 0x12D687, which splits into 0x12, 0xD6 and 0x87. 2097151 is 0x1FFFFF. 0xFFFFFF
  // stores only 0x7F in the first byte, so 23 bits are written and the top bit stays the enable
  // bit.
  const Case cases[] = {{2097151, 0x1F, 0xFF, 0xFF},
                        {8, 0x00, 0x00, 0x08},
                        {1234567, 0x12, 0xD6, 0x87},
                        {0, 0x00, 0x00, 0x00},
                        {0xFFFFFF, 0x7F, 0xFF, 0xFF}};  // bit 23 never reaches the enable bit
  for (const auto& c : cases) {
    for (int slot = 0; slot < 4; ++slot) {
      for (std::uint8_t enable : {0x00, 0x80}) {
        Table t = start_tbl();
        const int a = 8 + 4 * slot;
        // Marker values: the enable bit with 0x12 under it, and 0x5A in the fourth byte, so a put
        // that touches either one shows up.
        t[a] = static_cast<std::uint8_t>(enable | 0x12);
        t[a + 3] = 0x5A;
        put_capcode(t, slot, c.v);
        EXPECT_EQ(t[a], c.b0 | enable) << c.v;
        EXPECT_EQ(t[a + 1], c.b1);
        EXPECT_EQ(t[a + 2], c.b2);
        EXPECT_EQ(t[a + 3], 0x5A);
        // No byte outside the slot's four may change.
        for (int other = 0; other < 256; ++other)
          if (other < a || other > a + 3) { EXPECT_EQ(t[other], start_tbl()[other]); }
      }
    }
  }
}

TEST(CapcodeEntry, TestsEachKeyRelease) {
  struct Case {
    std::string text;
    CapcodeCheck check;
    std::int64_t value;
  };
  // 1.5 and 2.5 both give 2, and 2097151.4 is expected to be refused. A lone sign counts as Empty,
  // while -. and -- are not numeric. 1e3 is refused as not numeric. A number of any length above
  // 2097151 gets the range message.
  const Case cases[] = {
      {"", CapcodeCheck::Empty, 0},
      {"0", CapcodeCheck::Accepted, 0},
      {"8", CapcodeCheck::Accepted, 8},
      {"2097151", CapcodeCheck::Accepted, 2097151},
      {"2097152", CapcodeCheck::OutOfRange, 0},
      {"-5", CapcodeCheck::OutOfRange, 0},
      {"-0", CapcodeCheck::Accepted, 0},
      {"12a", CapcodeCheck::NotNumeric, 0},
      {"1e3", CapcodeCheck::NotNumeric, 0},
      {"1.5", CapcodeCheck::Accepted, 2},
      {"2.5", CapcodeCheck::Accepted, 2},
      {"2097151.4", CapcodeCheck::OutOfRange, 0},
      {"99999999999999999999999", CapcodeCheck::OutOfRange, 0},
      {"1" + std::string(400, '0'), CapcodeCheck::OutOfRange, 0},  // a number, however long
      {"-", CapcodeCheck::Empty, 0},
      {"+", CapcodeCheck::Empty, 0},  // a sign being typed
      {"+5", CapcodeCheck::Accepted, 5},
      {"-.", CapcodeCheck::NotNumeric, 0},
      {"--", CapcodeCheck::NotNumeric, 0},
  };
  for (const auto& c : cases) {
    const auto v = check_capcode_entry(c.text, 1, false);
    EXPECT_EQ(v.check, c.check) << c.text.substr(0, 24);
    if (c.check == CapcodeCheck::Accepted) { EXPECT_EQ(v.value, c.value) << c.text; }
    if (c.check == CapcodeCheck::Empty) { EXPECT_EQ(v.message, ""); }
    if (c.check == CapcodeCheck::NotNumeric) { EXPECT_EQ(v.message, "Please insert a numeric!"); }
    if (c.check == CapcodeCheck::OutOfRange) { EXPECT_EQ(v.message, "Please insert a number between 9 to 2097151"); }
  }
}

TEST(CapcodeEntry, TableFollowsTheBoxKeyByKey) {
  // Typing 2097152 stores each accepted prefix; the last key is refused and the table keeps 209715.
  Table t = start_tbl();
  const std::string typed = "2097152";
  for (std::size_t n = 1; n <= typed.size(); ++n) {
    const auto v = check_capcode_entry(typed.substr(0, n), 0, false);
    if (v.check == CapcodeCheck::Accepted) put_capcode(t, 0, v.value);
    EXPECT_EQ(v.check, n < typed.size() ? CapcodeCheck::Accepted : CapcodeCheck::OutOfRange) << n;
    // On the refused last key, the expected value is the prefix one digit shorter.
    EXPECT_EQ(read_capcode(t, 0), std::stoul(typed.substr(0, n < typed.size() ? n : n - 1)));
  }
  EXPECT_EQ(capcode_text(read_capcode(t, 0)), "0209715");
  // Slot 0's enable bit, bit 7 of byte 8, still reads 1 after every put_capcode.
  EXPECT_EQ(get_bits(t, 8, 7, 1), 1);
}

TEST(Derive2nd, AddsOrSubtractsAMillionThenEight) {
  // 1234567 − 1000000 + 8 = 234575, while 8 + 1000000 + 8 = 1000016, and 2097151 − 1000000 + 8 =
  // 1097159. Small capcodes gain a million and large ones lose one, with 8 added either way.
  EXPECT_EQ(derive_2nd_capcode(1234567), 234575);
  EXPECT_EQ(derive_2nd_capcode(8), 1000016);
  EXPECT_EQ(derive_2nd_capcode(2097151), 1097159);
  EXPECT_EQ(derive_2nd_capcode(1097151), 2097159);  // the unrefused overshoot of the rule itself
}

TEST(CapcodeEntry, DerivedSecondCapcodeAboveTheRangeRefusesBoxZero) {
  struct Case {
    const char* text;
    int slot;
    bool derive;
    CapcodeCheck check;
  };
  // With derive on, box 0 is refused when its second capcode passes 2097151. 1097143 + 1000008 =
  // 2097151 is accepted, while 1097144 gives 2097152 and is refused. 1097152 is derived by
  // subtracting, 1097152 − 1000000 + 8 = 97160, so it is accepted.
  const Case cases[] = {{"1097143", 0, true, CapcodeCheck::Accepted},    // 2nd: 2097151
                        {"1097144", 0, true, CapcodeCheck::OutOfRange},  // 2nd: 2097152
                        {"1097151", 0, true, CapcodeCheck::OutOfRange},
                        {"1097152", 0, true, CapcodeCheck::Accepted},  // 2nd: 97160
                        {"1097144", 0, false, CapcodeCheck::Accepted},
                        {"1097144", 1, true, CapcodeCheck::Accepted}};  // only box 0 derives
  for (const auto& c : cases) {
    const auto v = check_capcode_entry(c.text, c.slot, c.derive);
    EXPECT_EQ(v.check, c.check) << c.text << " slot " << c.slot;
    if (c.check == CapcodeCheck::OutOfRange) { EXPECT_EQ(v.message, kMsgCapcodeRange); }
  }
}

TEST(IncreaseCapcode, StepsUntilTheLastValidCapcode) {
  struct Case {
    const char* text;
    int step;
    std::optional<std::int64_t> next;
  };
  // Step 8 takes 123 to 131, and takes 2097143 exactly to 2097151. From 2097144 it would reach
  // 2097152, so there is no next value; empty and non-numeric texts also give none. Leading zeros
  // are read as digits.
  const Case cases[] = {
      {"0000123", 8, 131},          {"1234567", 1, 1234568},      {"2097150", 1, 2097151},
      {"2097151", 1, std::nullopt}, {"2097152", 1, std::nullopt}, {"2097143", 8, 2097151},
      {"2097144", 8, std::nullopt},  // would pass 2097151
      {"", 1, std::nullopt},        {"abc", 8, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(increase_capcode(c.text, c.step), c.next) << c.text << " + " << c.step;
}

TEST(IncreaseCapcode, RefusalNamesTheCapcode) {
  // The slot index is shown counting from 1.
  EXPECT_EQ(increase_refused_message(0), "Capcode 1 > 2097151 so can not be increase!");
  EXPECT_EQ(increase_refused_message(1), "Capcode 2 > 2097151 so can not be increase!");
}

TEST(Calculator, AddsCountTimesStep) {
  struct Case {
    const char* addr;
    const char* count;
    int step;
    bool ok;
    int bad_box;
    const char* result;
  };
  // The result is address + count × step, with a fractional address rounded: 1234567 + 10 × 8 =
  // 1234647, 1234567.5 gives 1234568, and 2.5 gives 2. The result is shown without padding (8 + 3
  // × 1 shows 11) and may be negative. bad_box is 0 for the address box, 1 for the count box, and
  // -1 when both are numeric.
  const Case cases[] = {
      {"1234567", "10", 8, true, -1, "1234647"},
      {"1234567", "0", 8, true, -1, "1234567"},
      {"0000008", "3", 1, true, -1, "11"},
      {"1234567.5", "0", 8, true, -1, "1234568"},
      {"2.5", "0", 8, true, -1, "2"},
      {"0", "-1", 8, true, -1, "-8"},
      {"12a", "10", 8, false, 0, ""},
      {"", "10", 8, false, 0, ""},
      {"12", "x", 8, false, 1, ""},
  };
  for (const auto& c : cases) {
    const auto v = calculate_capcode(c.addr, c.count, c.step);
    EXPECT_EQ(v.ok, c.ok) << c.addr << " " << c.count;
    EXPECT_EQ(v.bad_box, c.bad_box);
    EXPECT_EQ(v.result_text, c.result);
    EXPECT_EQ(v.message, c.ok ? "" : "Please insert a numeric!");
  }
  // Two 300-digit inputs still give a result, which apply_result then refuses.
  const auto huge = calculate_capcode(std::string(300, '9'), std::string(300, '9'), 8);
  EXPECT_TRUE(huge.ok);
  EXPECT_FALSE(apply_result(huge.result_text));
}

TEST(Calculator, ApplyTakesOnlyCapcodesInRange) {
  // Only texts that read as 0 to 2097151 give a capcode; negatives, overshoots and non-numbers
  // give none.
  EXPECT_EQ(apply_result("1234647"), 1234647);
  EXPECT_EQ(apply_result("0"), 0);
  EXPECT_EQ(apply_result("2097151"), 2097151);
  EXPECT_FALSE(apply_result("2097152"));
  EXPECT_FALSE(apply_result("-8"));
  EXPECT_FALSE(apply_result("abc"));
  EXPECT_FALSE(apply_result(""));
}

}  // namespace ktx37::test
