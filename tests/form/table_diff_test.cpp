/*
 * Tests diff_tables, which compares two TableFiles, and diff_text, which prints the result. A
 * difference is named by the field keys a change alters, and a byte whose change no field accounts
 * for is listed by its offset. Each case copies started_file, applies one change to the copy and
 * diffs the two. Offsets 0x100 and 0x101 are the band and mutl bytes that follow the 256-byte
 * table in the 258-byte file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "form/qt/table_diff.h"
#include "form/table_view.h"
#include "pager/capcode.h"
#include "synth/pll.h"

namespace ktx37::test {

namespace {
// The file the started window would save: its 256 table bytes plus a band byte of 3 and a mutl
// byte of 1.
TableFile started_file() {
  TableFile f;
  f.table = started_window().table;
  f.size = 258;
  f.band = 3;
  f.mutl = 1;
  return f;
}

// Keys in the order diff_tables reports them, so the cases also check order.
std::vector<std::string> keys(const TableDiff& d) {
  std::vector<std::string> k;
  for (const auto& c : d.fields) k.push_back(c.key);
  return k;
}

std::vector<int> offsets(const TableDiff& d) {
  std::vector<int> o;
  for (const auto& c : d.bytes) o.push_back(c.offset);
  return o;
}
}  // namespace

// One byte can give both a field and an offset: flipping 0x09 at 0x58 changes the shown
// tone-of-function bit and an unshown bit. A band byte of 4 appears only as a byte, since the
// shown band is the one detected from the table.
TEST(TableDiff, NamesTheFieldsAndTheBytesThatNoFieldShows) {
  struct Case {
    const char* what;
    std::function<void(TableFile&)> change;
    std::vector<std::string> fields;
    std::vector<int> bytes;
  };
  const std::vector<Case> cases = {
      {"nothing", [](TableFile&) {}, {}, {}},
      {"capcode 1", [](TableFile& f) { put_capcode(f.table, 0, 1234575); }, {"capcodes.1.capcode"}, {}},
      {"enable and capcode of slot 2",
       [](TableFile& f) {
         put_capcode(f.table, 1, 8);
         // Bit 7 of 0x0C is what the expected key capcodes.2.enabled reports.
         f.table[0x0C] |= 0x80;
       },
       {"capcodes.2.capcode", "capcodes.2.enabled"},
       {}},
      {"the byte after a capcode", [](TableFile& f) { f.table[0x0B] ^= 0x5A; }, {}, {0x0B}},
      {"a bit that Open sets anyway", [](TableFile& f) { f.table[0x58] &= 0xBF; }, {}, {0x58}},
      {"a shown and an unshown bit of one byte",
       [](TableFile& f) { f.table[0x58] ^= 0x09; },
       {"alerts.capcode1.tone_of_function_bit"},
       {0x58}},
      {"a band byte that detect_band overrides", [](TableFile& f) { f.band = 4; }, {}, {0x100}},
      {"a file without band and mutl",
       [](TableFile& f) {
         f.band.reset();
         f.mutl.reset();
       },
       {},
       {0x100, 0x101}},
      {"two tune codes that are both no list item",
       [](TableFile& f) { f.table[0x50] = 40; },
       {"alerts.capcode1.music_type"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableFile b = started_file();
    c.change(b);
    // Both sides are built fresh, so only b carries the case's change.
    const TableDiff d = diff_tables(started_file(), b);
    EXPECT_EQ(keys(d), c.fields);
    EXPECT_EQ(offsets(d), c.bytes);
    EXPECT_EQ(d.empty(), c.fields.empty() && c.bytes.empty());
  }
}

// Codes 40 and 41 at 0x50 both decode to no list item, so music_type reads null on both sides and
// no field differs. The byte offset still records the change.
TEST(TableDiff, ChangesThatCancelOutStillShowAsBytes) {
  TableFile a = started_file();
  a.table[0x50] = 40;  // no item of the capcode alert's tunes
  TableFile b = a;
  b.table[0x50] = 41;  // nor this one
  const TableDiff d = diff_tables(a, b);
  EXPECT_TRUE(d.fields.empty());
  EXPECT_EQ(offsets(d), std::vector<int>{0x50});
}

TEST(TableDiff, FrequencyChangeIsNamedByItsFields) {
  TableFile b = started_file();
  // Re-encoding 15312500 at 1.25 kHz in band 3 rewrites PLL bytes; the change is named by
  // frequency but not by band, because the band stays 3.
  ASSERT_TRUE(SetFreqPLL(b.table, 3, 1.25f, 1, 15312500));
  const TableDiff d = diff_tables(started_file(), b);
  const auto k = keys(d);
  EXPECT_NE(std::find(k.begin(), k.end(), "frequency"), k.end());
  EXPECT_EQ(std::find(k.begin(), k.end(), "band"), k.end());
}

// Three edits give three lines, fields first and raw bytes last. The 0xEE written at 0x42 turns
// power_on's music_type into null, and 0x0B has no field, so it is printed as a byte.
TEST(TableDiff, TextHasOneLinePerDifference) {
  TableFile b = started_file();
  put_capcode(b.table, 0, 8);
  b.table[0x0B] = 0x12;
  b.table[0x42] = 0xEE;
  const QString text = diff_text(diff_tables(started_file(), b));
  EXPECT_EQ(text.toStdString(),
            "capcodes.1.capcode: 1234567 -> 8\n"
            "alerts.power_on.music_type: \"Tone 1\" -> null\n"
            "byte 0x0B: 0x00 -> 0x12\n");
  // Identical files give empty text, not a blank line.
  EXPECT_EQ(diff_text(diff_tables(started_file(), started_file())), "");
}

}  // namespace ktx37::test
