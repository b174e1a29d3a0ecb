// ktx37ctl set and apply on table files: refusals leave the file as it was, show -> apply is
// the identity, changes are saved.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "form/table_view.h"
#include "ktx37ctl_run.h"
#include "synth/pll.h"

namespace ktx37::test {

namespace {
// A table file as these tests build it: the 256 table bytes, then one byte for the band and one
// for mutl, 258 bytes in all.
void write_file(const std::string& path, const Table& t, int band, int mutl) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(t.data()), static_cast<std::streamsize>(t.size()));
  out.put(static_cast<char>(band));
  out.put(static_cast<char>(mutl));
}
}  // namespace

// Each set breaks one rule: a capcode beyond 2097151, a frequency out of range, a music time of
// 128, an unknown music type, or a model that the table decides. Status 1 with the file unchanged
// shows that each refusal comes before anything is saved.
TEST_F(CtlRun, RefusedSetsLeaveTheFileByteForByte) {
  write_file(path("a.tbl"), started_window().table, 3, 1);
  const std::string before = slurp(path("a.tbl"));
  struct Case {
    std::vector<std::string> pairs;
    const char* message;
  };
  // The second case pairs a valid capcode with a bad frequency, so the valid change must not be
  // saved either.
  const Case cases[] = {
      {{"capcodes.1.capcode=2097152"}, "Please insert a number between 9 to 2097151"},
      {{"capcodes.2.capcode=8", "frequency=18000000"}, "Frequency setting error(13700000 < = Frequency < =17500000 )"},
      {{"alerts.capcode2.music_time=128"}, "Please insert a number between 000 to 127 or 999 to continue."},
      {{"alerts.capcode1.music_type=Tone 99"}, "alerts.capcode1.music_type: is one of"},
      {{"model=KTX35"}, "model: follows from the table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = {"set", path("a.tbl")};
    args.insert(args.end(), c.pairs.begin(), c.pairs.end());
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(slurp(path("a.tbl")), before);
  }
  // An apply whose inline JSON holds a capcode out of range is refused in the same way. A pair
  // without '=' is a usage error, status 2, not a refusal.
  const Outcome bad_json = run({"apply", path("a.tbl"), R"({"capcodes": [{"capcode": 3000000}]})"});
  EXPECT_EQ(bad_json.status, 1);
  EXPECT_EQ(slurp(path("a.tbl")), before);
  EXPECT_EQ(run({"set", path("a.tbl"), "no-equals-sign"}).status, 2);
}

// For each table, applying the output of show --json must give back the file byte for byte. This
// holds even for tables that Open would change or ask about, tables in another band, and bytes
// that no list item names.
TEST_F(CtlRun, ShowThenApplyLeavesEveryTableAsItWas) {
  const Table start = started_window().table;
  struct Case {
    const char* name;
    Table table;
    int band, mutl;
  };
  std::vector<Case> cases;
  cases.push_back({"start", start, 3, 1});
  Table t = start;
  t[0x58] = 0x90;  // Vibrate Then Beep and Flash: Open changes it
  cases.push_back({"vibrate then beep", t, 3, 1});
  t = start;
  t[0x58] |= 0x08;
  t[0x50] = 38;  // Tone Of Fun under "Tone 3": Open asks and changes it
  cases.push_back({"tone of fun", t, 3, 1});
  t = start;
  // The band byte of this file is 4, to match the words that SetFreqPLL writes for band 4.
  SetFreqPLL(t, 4, 6.25f, 1, 15000000);
  cases.push_back({"band 4", t, 4, 1});
  t = start;
  SetFreqPLL(t, 0, 12.5f, 5, 93101250);
  // Band 0 words in a file whose band byte says 3: apply must still leave them as they were.
  cases.push_back({"band 0 in a band 3 file", t, 3, 1});
  t = start;
  t[60] = t[61] = 0;
  cases.push_back({"undecodable", t, 3, 1});
  t = start;
  t[0x51] = 5;      // shows "002", which would store 4
  t[0x54] = 40;     // no item of its list
  t[0x1F] &= 0xCF;  // no baud item
  cases.push_back({"odd bytes", t, 3, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(path("t.tbl"), c.table, c.band, c.mutl);
    const std::string before = slurp(path("t.tbl"));
    const Outcome shown = run({"show", "--json", path("t.tbl")});
    // The shown JSON goes into a file, so apply reads it from a path.
    std::ofstream(path("t.json")) << shown.out;
    const Outcome applied = run({"apply", path("t.tbl"), path("t.json")});
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(slurp(path("t.tbl")), before);
  }
}

// One set carries four changes. Setting the capcode3 tone-of-function bit asks before its music
// type becomes Tone 1; the question shows up in stderr, and the show below confirms the result.
TEST_F(CtlRun, SetAndApplySaveTheirChanges) {
  write_file(path("a.tbl"), started_window().table, 3, 1);
  const Outcome set = run({"set", path("a.tbl"), "band=4", "capcodes.2.capcode=8", "alerts.capcode1.music_type=Tone 3",
                           "alerts.capcode3.tone_of_function_bit=true"});
  EXPECT_EQ(set.status, 0);
  EXPECT_NE(set.err.find("The Music Type will change to Tone 1 ! Are you sure ?"), std::string::npos);
  const Outcome applied =
      run({"apply", path("a.tbl"), R"({"polarity": "Invert", "alerts": {"power_on": {"beep": false}}})"});
  EXPECT_EQ(applied.status, 0) << applied.err;
  const std::string bytes = slurp(path("a.tbl"));
  // The table plus the band and mutl bytes; byte 256 now holds band 4.
  ASSERT_EQ(bytes.size(), 258u);
  EXPECT_EQ(bytes[256], 4);

  // Reading the file back through show --json checks each change by its field name rather than by
  // its bytes.
  const QJsonObject o =
      QJsonDocument::fromJson(QByteArray::fromStdString(run({"show", "--json", path("a.tbl")}).out)).object();
  EXPECT_EQ(o["band"].toInt(), 4);
  EXPECT_EQ(o["capcodes"].toArray()[1].toObject()["capcode"].toInteger(), 8);
  EXPECT_EQ(o["alerts"].toObject()["capcode1"].toObject()["music_type"].toString(), "Tone 3");
  EXPECT_EQ(o["alerts"].toObject()["capcode3"].toObject()["music_type"].toString(), "Tone 1");
  EXPECT_EQ(o["polarity"].toString(), "Invert");
  EXPECT_FALSE(o["alerts"].toObject()["power_on"].toObject()["beep"].toBool());
}

}  // namespace ktx37::test
