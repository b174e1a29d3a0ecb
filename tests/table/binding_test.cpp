/*
 * Checks the tag strings that bind window controls to bits of the table. parse_binding reads the
 * first four comma parts of a tag: a hex address after "&H", a bit, a width, and the lower-case
 * kind "chk" or "cbo". It ignores anything after those. bound_controls collects every bound field
 * of kFields with the array name, index and tag the window uses. The tests require 36 distinct
 * bound controls with parsable tags and check each one's value in the start table. They also drive
 * the status helpers, which split one setting into an on bit in 0x20 and a timer code in 0x24.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "table/binding.h"
#include "table/fields.h"
#include "table/start_table.h"
#include "table/status_fields.h"

namespace ktx37::test {

namespace {
// The bound controls of the field map, as the window tags them.
struct BoundControl {
  std::string array;
  int index;
  std::string tag;
};
std::vector<BoundControl> bound_controls() {
  std::vector<BoundControl> controls;
  for (const Field& f : kFields)
    if (is_bound(f))
      controls.push_back({std::string(control_array_name(f.control.array)), f.control.index, binding_tag(f)});
  return controls;
}
}  // namespace

TEST(Binding, ParsesTheFirstFourPartsOfATag) {
  const auto b = parse_binding("&H24,2,2,cbo,#435#120#1000#300#9#");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->addr, 0x24);
  EXPECT_EQ(b->bit, 2);
  EXPECT_EQ(b->width, 2);
  EXPECT_EQ(b->kind, BindKind::List);
  const auto c = parse_binding("&HC,7,1,chk");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->addr, 0x0C);
  EXPECT_EQ(c->kind, BindKind::Check);
}

TEST(Binding, RefusesTagsThatBindNothing) {
  // Refused tags: a bit and width that run past the byte (7,2), addresses below 0 or at 0x100, a
  // negative bit, zero width, a missing "&H", fewer than four parts, and a kind that is upper-case
  // or unknown.
  for (const char* tag :
       {"", "&H42", "&H42,#1#2#3#4#9#", ",#435#120#1000#300#9,5#", "&H24,2,2,CHK", "&H24,2,2,opt", "24,2,2,chk",
        "&H24,7,2,chk", "&H-1,0,1,chk", "&H100,0,1,chk", "&H24,-1,1,chk", "&H24,0,0,chk"}) {
    EXPECT_FALSE(parse_binding(tag)) << tag;
  }
}

TEST(Binding, ListsThirtySixDistinctControls) {
  const auto& controls = bound_controls();
  EXPECT_EQ(controls.size(), 36u);
  std::set<std::pair<std::string, int>> seen;
  for (const auto& c : controls) {
    EXPECT_TRUE(parse_binding(c.tag)) << c.array << c.index;
    EXPECT_TRUE(seen.insert({c.array, c.index}).second) << c.array << c.index;
  }
}

TEST(Binding, StartTableFillsTheBoundControls) {
  // What the window shows after start-up, control by control: a wrong address or bit in a Tag
  // shows up here.
  struct Case {
    const char* array;
    int index;
    int value;
  };
  const Case cases[] = {
      {"chkCtl", 10, 1},  {"chkCtl", 11, 0},  {"chkCtl", 12, 0},  {"chkCtl", 13, 0},  // capcode enables
      {"chkCtl", 5, 1},   {"cboCtl", 1, 1},   {"cboCtl", 6, 0},                       // "120 sec", "Normal"
      {"chkCtl", 27, 1},  {"chkCtl", 28, 1},  {"chkCtl", 29, 1},                      // power on
      {"chkCtl", 0, 1},   {"chkCtl", 2, 1},   {"chkCtl", 1, 1},                       // out of range
      {"chkCtl", 30, 1},  {"chkCtl", 31, 1},  {"chkCtl", 32, 1},                      // battery low
      {"chkCtl", 100, 1}, {"chkCtl", 101, 1}, {"chkCtl", 102, 1}, {"chkCtl", 103, 0}, {"chkCtl", 104, 0},
      {"chkCtl", 110, 1}, {"chkCtl", 111, 0}, {"chkCtl", 112, 1}, {"chkCtl", 113, 0}, {"chkCtl", 114, 0},
      {"chkCtl", 120, 0}, {"chkCtl", 121, 1}, {"chkCtl", 122, 1}, {"chkCtl", 123, 0}, {"chkCtl", 124, 0},
      {"chkCtl", 130, 0}, {"chkCtl", 131, 0}, {"chkCtl", 132, 1}, {"chkCtl", 133, 0}, {"chkCtl", 134, 0},
  };
  const auto& controls = bound_controls();
  // Requiring one case per bound control means a newly bound control without a case fails here.
  ASSERT_EQ(std::size(cases), controls.size());
  for (const auto& c : cases) {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const BoundControl& b) { return b.array == c.array && b.index == c.index; });
    ASSERT_NE(found, controls.end()) << c.array << c.index;
    const auto b = parse_binding(found->tag);
    ASSERT_TRUE(b);
    EXPECT_EQ(get_bits(start_tbl(), b->addr, b->bit, b->width), c.value) << c.array << c.index;
  }
}

TEST(StatusFields, StartTableShowsItsDocumentedPositions) {
  const Table& t = start_tbl();
  EXPECT_EQ(read_orc(t), 3);   // "5 min"
  EXPECT_EQ(read_slc(t), 0);   // "Disable"
  EXPECT_EQ(read_baud(t), 2);  // "1200 bps"
}

TEST(StatusFields, DisableClearsOnlyTheOnBit) {
  Table t = start_tbl();
  const std::uint8_t timers = t[0x24];
  write_orc(t, 0);
  EXPECT_EQ(t[0x20] & 1, 0);
  EXPECT_EQ(t[0x24], timers);
  // Index 2 stores timer code 1 and index 4 stores code 3, so a nonzero index stores index minus
  // one. Index 0 clears only the on bit and leaves 0x24 alone.
  write_orc(t, 2);  // "120 sec"
  EXPECT_EQ(t[0x20] & 1, 1);
  EXPECT_EQ(get_bits(t, 0x24, 4, 2), 1);
  write_slc(t, 4);  // "240 sec"
  EXPECT_EQ(get_bits(t, 0x20, 1, 1), 1);
  EXPECT_EQ(get_bits(t, 0x24, 0, 2), 3);
}

TEST(StatusFields, BaudCodeZeroShowsNoItem) {
  // On an all-zero table, baud code 0 has no list item and reads as -1. Writing -1 changes
  // nothing. Index 1 stores code 2, which reads back as index 1, that is 512 bps.
  Table t{};
  EXPECT_EQ(read_baud(t), -1);
  write_baud(t, -1);
  EXPECT_EQ(get_bits(t, 0x1F, 4, 2), 0);
  write_baud(t, 1);
  EXPECT_EQ(get_bits(t, 0x1F, 4, 2), 2);
  EXPECT_EQ(baud_rate(read_baud(t)), 512);
}

}  // namespace ktx37::test
