/*
 * Tests set_fields, which applies NAME=VALUE pairs to a WindowRun the way the window's controls
 * take them, and fields_of_document, which flattens a JSON document into such pairs. Each check
 * rebuilds a TableFile from the run's current table, band and mutl, opens it and reads it back
 * through view_json. A value therefore counts as set only if it survives the same decode that show
 * uses. Questions the window would put are collected by run.said(), and a refusal comes back as
 * text that begins with the field's name.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "form/qt/field_edit.h"
#include "form/qt/show_format.h"

namespace ktx37::test {

namespace {
// The value at a dotted name that show --json prints for the table as set saves it.
QJsonValue shown_at(WindowRun& run, const QString& name) {
  // Builds the file as set would save it: the run's table, the fixed size, and the band and mutl
  // of the run's frequency state, so the band byte follows any band a case switched to.
  TableFile file;
  file.table = run.state().cur_tbl;
  file.size = kTableFileSize;
  file.band = static_cast<std::uint8_t>(run.state().freq.band);
  file.mutl = run.state().freq.mutl;
  QJsonValue node = view_json(open_table(file));
  // A part that parses as an integer is a 1-based array entry, and any other part is an object
  // key; capcodes.2.capcode takes key capcodes, then array index 1, then key capcode.
  for (const QString& part : name.split('.')) {
    bool entry = false;
    const int n = part.toInt(&entry);
    node = entry ? node.toArray()[n - 1] : node.toObject()[part];
  }
  return node;
}
}  // namespace

// Each case sets one field on a fresh run and may read back a different field, so side effects
// show. band=929-932MHz is checked both through mutl 5 and through its new frequency, and
// vibrate_then_beep=true is checked to have cleared vibrate and beep.
TEST(SetFields, EachControlTakesItsValueWithTheWindowsRules) {
  struct Case {
    const char* set;    // NAME=VALUE as ktx37ctl set takes it
    const char* check;  // a name that shows the outcome
    QJsonValue shown;
    std::vector<std::string> said;
  };
  // The question put when the tone-of-function bit forces the music type; the last case expects it
  // once.
  const std::string ask_tone1 = "The Music Type will change to Tone 1 ! Are you sure ?";
  const Case cases[] = {
      {"band=4", "frequency", "15300000", {}},
      {"band=929-932MHz", "mutl", 5, {}},
      {"band=929-932MHz", "frequency", "93101250", {}},
      {"step_khz=6.25", "step_khz", 6.25, {}},
      {"step_khz=6.25KHz", "step_khz", 6.25, {}},
      {"frequency=17500000", "frequency", "17500000", {}},
      {"frequency_hz=137000000", "frequency", "13700000", {}},
      {"baud=2400", "baud", 2400, {}},
      {"baud=512 bps", "baud", 512, {}},
      {"polarity=Invert", "polarity", "Invert", {}},
      {"status.sequential_lock_gap=240 sec", "status.sequential_lock_gap", "240 sec", {}},
      {"status.out_of_range=Disable", "status.out_of_range", "Disable", {}},
      {"capcodes.2.capcode=8", "capcodes.2.capcode", 8, {}},
      {"capcodes.3.enabled=true", "capcodes.3.enabled", true, {}},
      {"alerts.capcode1.music_type=Tone 3", "alerts.capcode1.music_type", "Tone 3", {}},
      {"alerts.battery_low.music_type=Batlow", "alerts.battery_low.music_type", "Batlow", {}},
      {"alerts.capcode1.music_time=127", "alerts.capcode1.music_time", "127", {}},
      {"alerts.power_on.flash_length=999", "alerts.power_on.flash_length", "999", {}},
      {"alerts.capcode1.vibrate_then_beep=true", "alerts.capcode1.vibrate", false, {}},
      {"alerts.capcode1.vibrate_then_beep=true", "alerts.capcode1.beep", false, {}},
      {"alerts.capcode3.tone_of_function_bit=true", "alerts.capcode3.music_type", "Tone 1", {ask_tone1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    WindowRun run;
    // The pair is split at its first '=' and value_of_text turns the right side into a JSON value;
    // cases such as 6.25KHz and 512 bps show that texts with units are still taken.
    const QString pair = QString::fromLatin1(c.set);
    const qsizetype eq = pair.indexOf('=');
    bool changed = false;
    const auto refusal = set_fields(run, {{pair.left(eq), value_of_text(pair.mid(eq + 1))}}, changed);
    EXPECT_FALSE(refusal) << refusal->toStdString();
    // Every case here alters the table, so changed must come back true.
    EXPECT_TRUE(changed);
    EXPECT_EQ(shown_at(run, QString::fromLatin1(c.check)), c.shown);
    // said() lists each question the run answered OK; all cases but the last expect none.
    EXPECT_EQ(run.said(), c.said);
  }
}

// Capcode 1 can't hold vibrate and vibrate_then_beep together: turning on vibrate asks once, is
// answered OK, and clears vibrate_then_beep.
TEST(SetFields, VibrateAgainstVibrateThenBeepIsAskedAndAnsweredOk) {
  WindowRun run;
  bool changed = false;
  ASSERT_FALSE(set_fields(run, {{"alerts.capcode1.vibrate_then_beep", true}}, changed));
  // Only this second call meets the conflict, which is why said() holds a single question.
  ASSERT_FALSE(set_fields(run, {{"alerts.capcode1.vibrate", true}}, changed));
  EXPECT_EQ(run.said(), std::vector<std::string>{"The Vibrate Then Beep will be disable ! Are you sure ?"});
  EXPECT_EQ(shown_at(run, "alerts.capcode1.vibrate_then_beep"), false);
  EXPECT_EQ(shown_at(run, "alerts.capcode1.vibrate"), true);
}

// 45400000 lies outside the 13700000 to 17500000 range of the started band 3 but inside band 1, so
// it is taken only because band is applied first, even though it is listed second.
TEST(SetFields, BandComesBeforeTheFrequencyWhateverTheOrderGiven) {
  WindowRun run;
  bool changed = false;
  ASSERT_FALSE(set_fields(run, {{"frequency", "45400000"}, {"band", 1}}, changed));
  EXPECT_EQ(shown_at(run, "frequency"), "45400000");
  EXPECT_EQ(shown_at(run, "band"), 1);
}

// Cases with a message pin the window's exact wording, and nullptr cases need only be refused with
// the field-name prefix. For example, 2097152 is one past the accepted 2097151, and 15300100 is in
// range but off the channel raster.
TEST(SetFields, RefusalsNameTheFieldAndGiveTheWindowsMessage) {
  struct Case {
    const char* name;
    QJsonValue value;
    const char* message;
  };
  const Case cases[] = {
      {"capcodes.1.capcode", 2097152, "capcodes.1.capcode: Please insert a number between 9 to 2097151"},
      {"capcodes.1.capcode", "12a", "capcodes.1.capcode: Please insert a numeric!"},
      {"frequency", "18000000", "frequency: Frequency setting error(13700000 < = Frequency < =17500000 )"},
      {"frequency", "15300100", "frequency: Channel Spacing Error!"},
      {"frequency", "abc", "frequency: Please insert a decimal numeric!"},
      {"alerts.capcode1.music_time", "128",
       "alerts.capcode1.music_time: Please insert a number between 000 to 127 or 999 to continue."},
      {"alerts.power_on.flash_length", 64,
       "alerts.power_on.flash_length: Please insert a number between 00 to 63 or 999 to continue."},
      {"alerts.capcode1.music_type", "Batlow", nullptr},
      {"band", 5, nullptr},
      {"step_khz", 12.5, nullptr},
      {"mutl", 3, nullptr},
      {"alerts.capcode1.beep", "maybe", nullptr},
      {"no.such.field", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRun run;
    bool changed = false;
    const auto refusal = set_fields(run, {{QString::fromLatin1(c.name), c.value}}, changed);
    ASSERT_TRUE(refusal);
    if (c.message) { EXPECT_EQ(refusal->toStdString(), c.message); }
    EXPECT_TRUE(refusal->startsWith(QString::fromLatin1(c.name) + ": "));
  }
}

// The first capcode entry is an empty object and yields no field, and warnings are dropped.
// QJsonObject keeps its keys sorted, so band comes before capcodes.
TEST(SetFields, DocumentsFlattenToDottedNamesWithoutTheWarnings) {
  QJsonObject capcode;
  capcode["capcode"] = 8;
  QJsonObject doc;
  doc["capcodes"] = QJsonArray{QJsonObject(), capcode};
  doc["warnings"] = QJsonArray{"x"};
  doc["band"] = 3;
  const auto fields = fields_of_document(doc);
  // Array position 1 becomes the 1-based name capcodes.2.capcode.
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].first, "band");
  EXPECT_EQ(fields[1].first, "capcodes.2.capcode");
  EXPECT_EQ(fields[1].second, 8);
}

}  // namespace ktx37::test
