/*
 * Checks the pager's alert settings against the start table: music lists, whose items pair a shown
 * name with a stored code, and length boxes, whose typed seconds become one table byte. All lists
 * share 24 items and may add one more at the end, and each list has a byte address and a tag.
 * Length boxes are flash boxes (00 to 63) or music boxes (000 to 127). check_length turns typed
 * text into a byte or a refusal, and length_text shows a byte back as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "pager/alerts.h"
#include "table/start_table.h"

namespace ktx37::test {

TEST(MusicTypes, SharedItemsCarryTheirCodes) {
  struct Item {
    const char* text;
    int code;
  };
  // The 24 items each list starts with, in order. Codes do not follow item order: Tone 5 at index
  // 4 stores 25, and Music 11 at index 18 stores 16.
  const Item items[] = {{"Tone 1", 36},   {"Tone 2", 37},   {"Tone 3", 38},   {"Tone 4", 39},   {"Tone 5", 25},
                        {"Tone 6", 32},   {"Tone 7", 33},   {"Tone 8", 35},   {"Music 1", 0},   {"Music 2", 1},
                        {"Music 3", 2},   {"Music 4", 3},   {"Music 5", 4},   {"Music 6", 5},   {"Music 7", 6},
                        {"Music 8", 7},   {"Music 9", 8},   {"Music 10", 9},  {"Music 11", 16}, {"Music 12", 17},
                        {"Music 13", 18}, {"Music 14", 19}, {"Music 15", 20}, {"Music 16", 21}};
  for (int list = 0; list < kMusicListCount; ++list) {
    const auto& got = music_items(list);
    ASSERT_GE(got.size(), 24u);
    for (int i = 0; i < 24; ++i) {
      EXPECT_STREQ(got[i].text, items[i].text) << list << "/" << i;
      EXPECT_EQ(got[i].code, items[i].code) << list << "/" << i;
    }
  }
}

TEST(MusicTypes, ListsDifferOnlyInTheirLastItem) {
  struct Case {
    int list;
    int addr;
    const char* tag;
    std::size_t size;
    const char* extra;
    int code;
  };
  // The tag is the address written with the &H hex prefix, so 0x4E gives &H4E. Lists 0 and 6 end
  // in Silent (49) and list 1 in Batlow (40). Lists 2 to 5 stop at 24 items, so their extra is
  // null.
  const Case cases[] = {{0, 0x42, "&H42", 25, "Silent", 49}, {1, 0x4E, "&H4E", 25, "Batlow", 40},
                        {2, 0x50, "&H50", 24, nullptr, 0},   {3, 0x52, "&H52", 24, nullptr, 0},
                        {4, 0x54, "&H54", 24, nullptr, 0},   {5, 0x56, "&H56", 24, nullptr, 0},
                        {6, 0x62, "&H62", 25, "Silent", 49}};
  for (const auto& c : cases) {
    const auto& items = music_items(c.list);
    EXPECT_EQ(items.size(), c.size) << c.list;
    EXPECT_EQ(music_address(c.list), c.addr);
    EXPECT_EQ(music_tag(c.list), c.tag);
    if (c.extra) {
      EXPECT_STREQ(items.back().text, c.extra);
      EXPECT_EQ(items.back().code, c.code);
    }
  }
  // An index past the lists gives no items, and -1 gives no address.
  EXPECT_TRUE(music_items(7).empty());
  EXPECT_EQ(music_address(-1), -1);
}

TEST(MusicTypes, ItemForCode) {
  // The extra last item is at index 24, so code 40 in list 1 and code 49 in list 0 both give 24.
  // Music 16 (code 21) is index 23.
  EXPECT_EQ(music_item_for_code(1, 40), 24);
  EXPECT_EQ(music_item_for_code(2, 40), std::nullopt);  // "Batlow" only in the battery-low list
  EXPECT_EQ(music_item_for_code(0, 49), 24);
  EXPECT_EQ(music_item_for_code(5, 49), std::nullopt);
  EXPECT_EQ(music_item_for_code(3, 21), 23);
  EXPECT_EQ(music_item_for_code(3, 99), std::nullopt);
  EXPECT_EQ(music_item_for_code(9, 36), std::nullopt);
}

TEST(MusicTypes, StartTableDefaults) {
  const char* expected[] = {"Tone 1", "Tone 6", "Tone 1", "Tone 2", "Tone 3", "Tone 4", "Tone 1"};
  for (int list = 0; list < kMusicListCount; ++list) {
    // A list's default is the start table's byte at that list's address, read as a code and mapped
    // back to an item.
    const auto item = music_item_for_code(list, start_tbl()[music_address(list)]);
    ASSERT_TRUE(item) << list;
    EXPECT_STREQ(music_items(list)[*item].text, expected[list]) << list;
  }
}

TEST(Lengths, BoxesMapToTheirBytes) {
  // The addresses of the ten length boxes, in box order.
  const int addr[] = {0x40, 0x41, 0x43, 0x4F, 0x51, 0x53, 0x55, 0x57, 0x61, 0x63};
  for (int box = 0; box < kLengthBoxCount; ++box) {
    EXPECT_EQ(length_address(box), addr[box]) << box;
    EXPECT_EQ(is_flash_length(box), box == 0 || box == 1 || box == 8) << box;
  }
  EXPECT_EQ(length_address(10), -1);
  EXPECT_EQ(length_fill_order(), (std::vector<int>{0, 1, 8, 2, 9, 3, 4, 5, 6, 7}));
}

TEST(Lengths, TextOfTheStartTable) {
  // Flash boxes show two digits and music boxes show three, zero-padded.
  const char* expected[] = {"10", "03", "002", "008", "008", "008", "008", "008", "03", "002"};
  for (int box = 0; box < kLengthBoxCount; ++box)
    EXPECT_EQ(length_text(box, start_tbl()[length_address(box)]), expected[box]) << box;
}

TEST(Lengths, TextOfSpecialBytes) {
  // Byte 255 shows 999 in both kinds of box. Flash bytes count four per second (252 / 4 = 63) and
  // music bytes two per second (254 / 2 = 127). So byte 5 in a music box shows 5 / 2 = 2 whole
  // seconds.
  EXPECT_EQ(length_text(0, 255), "999");
  EXPECT_EQ(length_text(2, 255), "999");
  EXPECT_EQ(length_text(2, 5), "002");  // odd half seconds show whole seconds
  EXPECT_EQ(length_text(0, 252), "63");
  EXPECT_EQ(length_text(9, 254), "127");
  EXPECT_EQ(length_text(1, 0), "00");
  EXPECT_EQ(length_text(3, 0), "000");
}

TEST(Lengths, LostFocusTest) {
  struct Case {
    int box;
    std::string text;
    LengthCheck check;
    int byte;
    const char* message;
  };
  // A refused number gets the message for its box's kind, flash or music. Accepted and empty texts
  // get no message.
  const char* flash = "Please insert a number between 00 to 63 or 999 to continue.";
  const char* music = "Please insert a number between 000 to 127 or 999 to continue.";
  // Worked bytes: flash 2.5 s × 4 = 10 and music 1.5 s × 2 = 3. In music box 2, 0.25 s and 0.75 s
  // (0.5 and 1.5 half seconds) are expected as bytes 0 and 2. Texts hundreds of digits long,
  // leading zeros (0064, 0999) and a fraction with 400 zeros are all judged by the number they
  // write.
  const Case cases[] = {
      {0, "999", LengthCheck::Accepted, 255, ""},
      {2, "999", LengthCheck::Accepted, 255, ""},
      {0, "63", LengthCheck::Accepted, 252, ""},
      {0, "64", LengthCheck::OutOfRange, 0, flash},
      {8, "100", LengthCheck::OutOfRange, 0, flash},
      {1, "-1", LengthCheck::OutOfRange, 0, flash},
      {2, "127", LengthCheck::Accepted, 254, ""},
      {9, "128", LengthCheck::OutOfRange, 0, music},
      {4, "-0.5", LengthCheck::OutOfRange, 0, music},
      {3, "1.5", LengthCheck::Accepted, 3, ""},
      {0, "2.5", LengthCheck::Accepted, 10, ""},
      {2, "0.25", LengthCheck::Accepted, 0, ""},
      {2, "0.75", LengthCheck::Accepted, 2, ""},
      {0, "0", LengthCheck::Accepted, 0, ""},
      {7, "2", LengthCheck::Accepted, 4, ""},
      {2, "abc", LengthCheck::NotNumeric, 0, "Please insert a decimal numeric!"},
      {2, "", LengthCheck::Empty, 0, ""},
      {5, std::string(300, '9'), LengthCheck::OutOfRange, 0, music},
      // Numeric texts outside the range get the range message however they are written.
      {5, "1" + std::string(400, '0'), LengthCheck::OutOfRange, 0, music},
      {1, "-" + std::string(400, '9'), LengthCheck::OutOfRange, 0, flash},
      {8, "0064", LengthCheck::OutOfRange, 0, flash},
      {2, "0." + std::string(400, '0') + "1", LengthCheck::Accepted, 0, ""},
      {2, "0999", LengthCheck::Accepted, 255, ""},
  };
  for (const auto& c : cases) {
    const auto v = check_length(c.box, c.text);
    // Only the first ten characters of the text go into the failure output, because some texts are
    // hundreds of characters long.
    EXPECT_EQ(v.check, c.check) << c.box << " '" << c.text.substr(0, 10) << "'";
    EXPECT_EQ(v.message, c.message) << c.box << " " << c.text.substr(0, 10);
    if (c.check == LengthCheck::Accepted) { EXPECT_EQ(v.byte, c.byte) << c.box << " " << c.text; }
  }
}

TEST(Lengths, StoredValuesShowBackInWholeSeconds) {
  for (int box = 0; box < kLengthBoxCount; ++box) {
    // Every whole second in a box's range must come back unchanged after going from text to byte
    // and back to text.
    const int max = is_flash_length(box) ? 63 : 127;
    for (int seconds = 0; seconds <= max; ++seconds) {
      const auto v = check_length(box, std::to_string(seconds));
      ASSERT_EQ(v.check, LengthCheck::Accepted);
      EXPECT_EQ(std::stoi(length_text(box, v.byte)), seconds) << box;
    }
  }
}

}  // namespace ktx37::test
