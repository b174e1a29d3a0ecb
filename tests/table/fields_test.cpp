#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "table/fields.h"

namespace ktx37::test {

TEST(Fields, KeysAreUniqueAndEveryControlKnowsItsField) {
  std::set<std::string_view> keys;
  for (const Field& f : kFields) {
    EXPECT_TRUE(keys.insert(f.key).second) << f.key;
    if (f.control.array == Ctl::None) continue;
    const std::string name = control_object_name(f.control);
    EXPECT_EQ(control_of_object_name(name), f.control) << name;
    ASSERT_TRUE(field_of(f.control)) << f.key;
    // Fields that share a control (the shared flash length) share its place in the table.
    EXPECT_EQ(field_of(f.control)->addr, f.addr) << f.key;
  }
  for (const char* name : {"txtAddr", "chkCtl_", "chkCtl_1x", "chkCtl1", "cboDefault_0", "Label3", ""})
    EXPECT_FALSE(control_of_object_name(name)) << name;
  EXPECT_EQ(control_of_object_name("Combo1"), (ControlId{Ctl::Combo1, 0}));
  EXPECT_EQ(control_of_object_name("txtMusicLen_9"), (ControlId{Ctl::txtMusicLen, 9}));
}

// A field that overlapped another would write into its neighbour's bits.
TEST(Fields, BitFieldsNeverShareABit) {
  std::map<int, int> used;  // address -> bits taken
  auto take = [&](const Field& f, int addr, int bit, int width) {
    const int mask = ((1 << width) - 1) << bit;
    EXPECT_EQ(used[addr] & mask, 0) << f.key;
    used[addr] |= mask;
  };
  for (const Field& f : kFields) {
    switch (f.kind) {
      case FieldKind::OutOfRange:
      case FieldKind::SequentialLock: take(f, f.on_addr, f.on_bit, 1); [[fallthrough]];
      case FieldKind::Check:
      case FieldKind::BoundList:
      case FieldKind::Baud: take(f, f.addr, f.bit, f.width); break;
      default: break;
    }
  }
}

TEST(Fields, BindingTagsAsTheWindowWritesThem) {
  const struct {
    const char* key;
    const char* tag;
  } cases[] = {{"capcodes.1.enabled", "&H8,7,1,chk"},
               {"capcodes.2.enabled", "&HC,7,1,chk"},
               {"polarity", "&H1E,7,1,cbo"},
               {"status.low_battery_alert_gap", "&H24,2,2,cbo"},
               {"alerts.capcode1.vibrate_then_beep", "&H58,7,1,chk"},
               {"alerts.capcode1.music_type", ""},
               {"baud", ""}};
  for (const auto& c : cases) EXPECT_EQ(binding_tag(field(c.key)), c.tag) << c.key;
}

// The alert-row rules find a capcode row's controls through the map: the row of capcode r + 1
// holds Vibrate at chkCtl(100 + 10r) ... Tone Of Fun at 104 + 10r, its enable is chkCtl(10 + r),
// its music list cboMusicType(2 + r) and its music time txtMusicLen(4 + r).
TEST(Fields, CapcodeAlertRowsFollowTheirScheme) {
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& c = capcode_alert_controls(r);
    EXPECT_EQ(c.vibrate, 100 + 10 * r);
    EXPECT_EQ(c.beep, 101 + 10 * r);
    EXPECT_EQ(c.flash, 102 + 10 * r);
    EXPECT_EQ(c.vibrate_then_beep, 103 + 10 * r);
    EXPECT_EQ(c.tone_of_fun, 104 + 10 * r);
    EXPECT_EQ(c.enable, 10 + r);
    EXPECT_EQ(c.music_list, 2 + r);
    EXPECT_EQ(c.time_box, 4 + r);
    EXPECT_EQ(c.flash_box, 0);
  }
  const AlertControls& power_on = alert_controls(*find_alert_row("power_on"));
  EXPECT_EQ(power_on.vibrate_then_beep, -1);
  EXPECT_EQ(power_on.enable, -1);
  EXPECT_EQ(power_on.flash_box, 1);
  EXPECT_EQ(alert_controls(*find_alert_row("out_of_range")).flash, 1);
}

}  // namespace ktx37::test
