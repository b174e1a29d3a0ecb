/*
 * Tests open_table, which turns a saved TableFile into the view the window shows after its Open,
 * and view_json and view_text, which print that view. open_table weighs the file's band and mutl
 * bytes against the band detected from the table's PLL bytes and may run the window's band switch.
 * It then applies the alert-row rules and lists each question they ask as a warning. The tests pin
 * the started window, the band and step chosen for various files, the printed fields, and that
 * random bytes decode without fault.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include <random>

#include "form/qt/show_format.h"
#include "form/table_view.h"
#include "synth/pll.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {
// band and mutl may be absent, as in a file without those two trailing bytes.
TableFile file_of(const Table& t, std::optional<std::uint8_t> band, std::optional<std::uint8_t> mutl) {
  TableFile f;
  f.table = t;
  f.size = 258;
  f.band = band;
  f.mutl = mutl;
  return f;
}

// A start table re-encoded for the given band, step, mutl and frequency; a failed encode flags the
// test but still returns the table.
Table encoded(int band, float step, std::uint8_t mutl, std::int32_t freq) {
  Table t = start_tbl();
  EXPECT_TRUE(SetFreqPLL(t, band, step, mutl, freq));
  return t;
}
}  // namespace

// Only bytes 55 to 61, the seven PLL bytes, differ from start_tbl, because the band-3 switch
// re-encodes 15300000 at 1.25 kHz.
TEST(StartedWindow, HoldsTheStartTableAfterTheBand3Switch) {
  const WindowTable w = started_window();
  const std::uint8_t pll[] = {0x50, 0x03, 0x36, 0x80, 0x97, 0x82, 0xF1};
  for (int a = 0; a < 256; ++a) {
    if (a >= 55 && a <= 61) {
      EXPECT_EQ(w.table[a], pll[a - 55]) << a;
    } else {
      EXPECT_EQ(w.table[a], start_tbl()[a]) << a;
    }
  }
  EXPECT_EQ(w.state.band, 3);
  EXPECT_EQ(w.state.mutl, 1);
  EXPECT_EQ(w.state.step_khz, 1.25f);
  EXPECT_EQ(w.state.channel_index, 0);
  EXPECT_EQ(w.freq_text, "15300000");
}

TEST(OpenTable, StartUpTableComesBackUnchanged) {
  const WindowTable w = started_window();
  // Opening the started window's own table changes no byte and asks nothing.
  const TableView v = open_table(file_of(w.table, 3, 1));
  EXPECT_EQ(v.table, w.table);
  EXPECT_EQ(v.state.band, 3);
  EXPECT_EQ(v.pll.freq_text, "15300000");
  EXPECT_EQ(v.pll.channel_label, "1.25KHz");
  EXPECT_TRUE(v.warnings.empty());
}

TEST(OpenTable, SetsVibrateAndBeepOfCapcode1) {
  Table t = started_window().table;
  // Only bit 3 is set in capcode 1's alert byte; Open adds bits 6 and 5, giving 0x08 | 0x60 =
  // 0x68.
  t[0x58] = 0x08;
  const TableView v = open_table(file_of(t, 3, 1));
  EXPECT_EQ(v.table[0x58], 0x68);  // bits 6 and 5 set, bit 7 stays clear
}

TEST(OpenTable, BandAndStepFromFileAndTable) {
  struct Case {
    const char* name;
    Table table;
    std::optional<std::uint8_t> band, mutl;
    int shown_band, shown_mutl;
    const char* freq;
    float step;
    int channel, combo1;
  };
  const Case cases[] = {
      {"same band, 6.25 kHz", encoded(3, 6.25f, 1, 16000625), 3, 1, 3, 1, "16000625", 6.25f, 1, 0},
      // The detected band differs from the file's: the band switch replaces the frequency.
      {"band byte 0, band-3 table", encoded(3, 6.25f, 1, 16000625), 0, 5, 3, 1, "15300000", 1.25f, 0, 0},
      {"band 4 at 6.25 kHz", encoded(4, 6.25f, 1, 15000000), 4, 1, 4, 1, "15000000", 6.25f, 0, 1},
      {"band 4 at 12.5 kHz", encoded(4, 12.5f, 1, 15000000), 4, 1, 4, 1, "15000000", 12.5f, 0, 2},
      {"band-4 table in a band-3 file", encoded(4, 12.5f, 1, 15000000), 3, 1, 4, 1, "15300000", 2.5f, 0, 0},
      {"band 0 with the file's mutl replaced", encoded(0, 12.5f, 5, 93101250), 0, 3, 0, 5, "93101250", 12.5f, 0, 0},
      {"no band byte", encoded(1, 12.5f, 3, 45400000), std::nullopt, std::nullopt, 1, 3, "45400000", 12.5f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TableView v = open_table(file_of(c.table, c.band, c.mutl));
    EXPECT_EQ(v.state.band, c.shown_band);
    EXPECT_EQ(v.state.mutl, c.shown_mutl);
    EXPECT_EQ(v.pll.freq_text, c.freq);
    EXPECT_EQ(v.state.step_khz, c.step);
    EXPECT_EQ(v.state.channel_index, c.channel);
    EXPECT_EQ(v.state.combo1_index, c.combo1);
  }
}

TEST(OpenTable, RefusedBandSwitchTextIsReported) {
  WindowTable before = started_window();
  before.state.gp_freq = "15300250";  // not on the 5 kHz raster of "5KHz"
  const Table t = encoded(4, 12.5f, 1, 15000000);
  // The second argument is the window state the Open runs against. Its gp_freq makes the band
  // switch refuse, so the switch's message becomes the only warning.
  const TableView v = open_table(file_of(t, 3, 1), before);
  ASSERT_EQ(v.warnings.size(), 1u);
  EXPECT_EQ(v.warnings[0], "Channel Spacing Error!");
  EXPECT_EQ(v.pll.freq_text, "15000000");  // the table's words stay
}

// Zeroing bytes 60 and 61, the R divisor printed as pll.r "82F1" in the start table, makes the PLL
// undecodable. frequency and step print as null and the text shows ?KHz, while model, capcodes and
// the rest still decode.
TEST(OpenTable, ZeroDivisorStillShowsTheRest) {
  Table t = started_window().table;
  t[60] = 0;
  t[61] = 0;
  const TableView v = open_table(file_of(t, 3, 1));
  EXPECT_FALSE(v.pll.decodable);
  const QJsonObject o = view_json(v);
  EXPECT_TRUE(o["frequency"].isNull());
  EXPECT_TRUE(o["step_khz"].isNull());
  EXPECT_EQ(o["pll"].toObject()["r"].toString(), "0");
  EXPECT_EQ(o["model"].toString(), "KTX34V3.81");
  EXPECT_EQ(o["capcodes"].toArray().size(), 4);
  EXPECT_TRUE(view_text(v).contains("?KHz"));
}

// In the start table, band 3 is named 137-175MHz, the PLL parts print as hex text, and all four
// capcodes are 1234567 with only the first enabled.
TEST(ViewJson, StartUpTable) {
  const QJsonObject o = view_json(open_table(file_of(started_window().table, 3, 1)));
  EXPECT_EQ(o["model"].toString(), "KTX34V3.81");
  EXPECT_EQ(o["band"].toInt(), 3);
  EXPECT_EQ(o["band_name"].toString(), "137-175MHz");
  EXPECT_EQ(o["mutl"].toInt(), 1);
  EXPECT_EQ(o["frequency"].toString(), "15300000");
  EXPECT_EQ(o["step_khz"].toDouble(), 1.25);
  const QJsonObject pll = o["pll"].toObject();
  EXPECT_EQ(pll["r"].toString(), "82F1");
  EXPECT_EQ(pll["n"].toString(), "33680");
  EXPECT_EQ(pll["incd"].toString(), "50");
  EXPECT_EQ(o["baud"].toInt(), 1200);
  EXPECT_EQ(o["polarity"].toString(), "Normal");
  const QJsonArray caps = o["capcodes"].toArray();
  ASSERT_EQ(caps.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(caps[i].toObject()["capcode"].toInteger(), 1234567);
    EXPECT_EQ(caps[i].toObject()["enabled"].toBool(), i == 0);
  }
  const QJsonObject status = o["status"].toObject();
  EXPECT_TRUE(status["air_command_power_off"].toBool());
  EXPECT_EQ(status["low_battery_alert_gap"].toString(), "120 sec");
  EXPECT_EQ(status["out_of_range"].toString(), "5 min");
  EXPECT_EQ(status["sequential_lock_gap"].toString(), "Disable");

  const QJsonObject alerts = o["alerts"].toObject();
  struct Row {
    const char* key;
    bool v, b, f;
    const char* music;
    const char* time;
    const char* flash;
    bool capcode;
  };
  // v, b and f are vibrate, beep and flash. music_time prints with three digits and flash_length
  // with two, as in "002" and "03", and only capcode rows carry vibrate_then_beep and
  // tone_of_function_bit.
  const Row rows[] = {{"power_on", true, true, true, "Tone 1", "002", "03", false},
                      {"out_of_range", true, true, true, "Tone 1", "002", "03", false},
                      {"capcode1", true, true, true, "Tone 1", "008", "10", true},
                      {"capcode2", true, false, true, "Tone 2", "008", "10", true},
                      {"capcode3", false, true, true, "Tone 3", "008", "10", true},
                      {"capcode4", false, false, true, "Tone 4", "008", "10", true},
                      {"battery_low", true, true, true, "Tone 6", "008", "10", false}};
  EXPECT_EQ(alerts.size(), 7);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    const QJsonObject a = alerts[r.key].toObject();
    EXPECT_EQ(a["vibrate"].toBool(), r.v);
    EXPECT_EQ(a["beep"].toBool(), r.b);
    EXPECT_EQ(a["flash"].toBool(), r.f);
    EXPECT_EQ(a["music_type"].toString(), r.music);
    EXPECT_EQ(a["music_time"].toString(), r.time);
    EXPECT_EQ(a["flash_length"].toString(), r.flash);
    EXPECT_EQ(a.contains("vibrate_then_beep"), r.capcode);
    EXPECT_EQ(a.contains("tone_of_function_bit"), r.capcode);
  }
}

// Values with no list item print as null instead of failing, as music code 40 and baud code 0 do.
// A music_time byte of 255 prints as "999".
TEST(ViewJson, FieldsWithoutAListItem) {
  Table t = started_window().table;
  t[0x50] = 40;     // "Batlow" is no item of the capcode lists
  t[0x1F] &= 0xCF;  // baud code 0
  t[0x1E] |= 0x80;  // "Invert"
  t[0x5A] |= 0x88;  // Vibrate Then Beep, Tone Of Fun. Bit of capcode 2
  t[0x57] = 255;    // continuous
  const QJsonObject o = view_json(open_table(file_of(t, 3, 1)));
  const QJsonObject alerts = o["alerts"].toObject();
  EXPECT_TRUE(alerts["capcode1"].toObject()["music_type"].isNull());
  EXPECT_TRUE(o["baud"].isNull());
  EXPECT_EQ(o["polarity"].toString(), "Invert");
  EXPECT_TRUE(alerts["capcode2"].toObject()["vibrate_then_beep"].toBool());
  EXPECT_TRUE(alerts["capcode2"].toObject()["tone_of_function_bit"].toBool());
  EXPECT_EQ(alerts["capcode4"].toObject()["music_time"].toString(), "999");
}

// 500 tables of random bytes with a fixed seed, so runs repeat. Every third table forces byte 55
// to 0 so detection picks band 4, and the band byte spans 0 to 7. Each table must decode with
// decodable matching a non-empty frequency text, seven alert rows and non-empty text.
TEST(OpenTable, RandomFilesDecodeWithoutFault) {
  std::mt19937 rng(258);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 500; ++i) {
    Table t;
    for (auto& b : t) b = static_cast<std::uint8_t>(byte(rng));
    if (i % 3 == 0) t[55] = 0;  // band 4 by detection
    const auto band = static_cast<std::uint8_t>(byte(rng) % 8);
    const TableView v = open_table(file_of(t, band, static_cast<std::uint8_t>(byte(rng))));
    EXPECT_EQ(v.pll.decodable, !v.pll.freq_text.empty());
    EXPECT_EQ(view_json(v)["alerts"].toObject().size(), 7);
    EXPECT_FALSE(view_text(v).isEmpty());
  }
}

// show shows the window's Open: its alert-row rules run, each question is answered OK and listed.
TEST(ViewJson, AlertRowRulesOfTheOpenAreApplied) {
  struct Case {
    const char* name;
    int addr;
    std::uint8_t byte;
    std::uint8_t music;  // byte 0x50, "Tone 1" is 36
    std::uint8_t shown_byte;
    std::uint8_t shown_music;
    std::vector<std::string> warnings;
  };
  const std::string ask_tone1 = "The Music Type will change to Tone 1 ! Are you sure ?";
  // 0x90 sets vibrate-then-beep and flash, and Open leaves it alone. 0x68 has the tone-of-function
  // bit 0x08, so Open asks the Tone 1 question and puts 36 at 0x50. It asks even when 0x50 already
  // holds 36.
  const Case cases[] = {
      {"vibrate then beep and flash", 0x58, 0x90, 36, 0x90, 36, {}},
      {"tone of fun under tone 3", 0x58, 0x68, 38, 0x68, 36, {ask_tone1}},
      {"tone of fun under tone 1", 0x58, 0x68, 36, 0x68, 36, {ask_tone1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Table t = started_window().table;
    t[c.addr] = c.byte;
    t[0x50] = c.music;
    const TableView v = open_table(file_of(t, 3, 1));
    EXPECT_EQ(v.table[c.addr], c.shown_byte);
    EXPECT_EQ(v.table[0x50], c.shown_music);
    EXPECT_EQ(v.warnings, c.warnings);
    const QJsonObject o = view_json(v);
    const QJsonObject a = o["alerts"].toObject()["capcode1"].toObject();
    // The printed flags follow the byte after Open: 0x40 vibrate, 0x20 beep, 0x80 vibrate then
    // beep.
    EXPECT_EQ(a["vibrate"].toBool(), (c.shown_byte & 0x40) != 0);
    EXPECT_EQ(a["beep"].toBool(), (c.shown_byte & 0x20) != 0);
    EXPECT_EQ(a["vibrate_then_beep"].toBool(), (c.shown_byte & 0x80) != 0);
    EXPECT_EQ(a["music_type"].toString(), "Tone 1");
    // Each answered question is also listed under warnings in the JSON.
    EXPECT_EQ(o["warnings"].toArray().size(), static_cast<qsizetype>(c.warnings.size()));
  }
}

}  // namespace ktx37::test
