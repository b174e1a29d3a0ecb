/*
 * Exercises the production side of the tools: CSV field quoting and parsing, the ISO 8601
 * local-time text and its test clock, the programming record's header and lines, appending to that
 * record and to a trace file, and the dated table-file copies kept before a pager is written.
 * ToldMessages stands in for the Messenger so a test can count what the user would be told. The
 * TempDir fixture gives each file test its own empty folder under the system temp directory. kNoon
 * is the one fixed moment that most entries and file names are stamped with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/append_line.h"
#include "files/table_file.h"
#include "pager/capcode.h"
#include "production/csv.h"
#include "production/pager_copies.h"
#include "production/programming_record.h"
#include "production/qt/qt_local_time.h"
#include "production/record_line.h"
#include "synth/pll.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace fs = std::filesystem;

namespace {

// Messenger that keeps each told text in order and answers without a user: OK/cancel and yes/no
// come back true, the guarded question false.
class ToldMessages : public Messenger {
 public:
  void tell(const std::string& text, MsgIcon, const std::string&) override { told.push_back(text); }
  bool ask_ok_cancel(const std::string&, MsgIcon) override { return true; }
  bool ask_yes_no(const std::string&, MsgIcon) override { return true; }
  bool ask_guarded(const std::string&, Risk) override { return false; }
  std::vector<std::string> told;
};

// Reads the whole file in binary mode, so the record's \r\n line ends come back unchanged for
// byte-exact comparison.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so concurrent test processes and the
    // tests of one run never share a folder; anything left from an earlier run is removed first.
    dir = fs::temp_directory_path() / ("ktx37_production_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // Removes the folder and every file a test wrote in it, even after a failed expectation.
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// Fields are year, month, day, hour, minute, second and offset from UTC in seconds, so 3600 prints
// as +01:00.
const LocalTime kNoon{2026, 12, 12, 10, 31, 5, 3600};

}  // namespace

// csv_field leaves plain text alone, wraps in quotes any field holding a comma, quote or line
// break and doubles its quotes, and puts an apostrophe before a leading =, +, -, @ or tab so a
// spreadsheet shows the text instead of evaluating it. The HYPERLINK case gets both: apostrophe
// first, then quoting for its inner quotes. Only the first character is checked, so a=b stays
// bare.
TEST(Csv, QuotesAndDefusesOutsideText) {
  const struct {
    const char* value;
    const char* field;
  } cases[] = {
      {"OK", "OK"},
      {"", ""},
      {"Read Error !", "Read Error !"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "'+1"},
      {"-5", "'-5"},
      {"@SUM", "'@SUM"},
      {"\tx", "'\tx"},
      {"1234567", "1234567"},
      {"a=b", "a=b"},
  };
  for (const auto& c : cases) EXPECT_EQ(csv_field(c.value), c.field) << c.value;
  // csv_line joins fields with commas and ends with \r\n; the empty last field leaves a trailing
  // comma.
  EXPECT_EQ(csv_line({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(LocalTimeText, IsoWithOffsetAndASortableStamp) {
  const struct {
    LocalTime t;
    const char* iso;
  } cases[] = {
      {kNoon, "2026-12-12T10:31:05+01:00"},
      {{2026, 1, 2, 3, 4, 5, 0}, "2026-01-02T03:04:05+00:00"},
      {{2026, 7, 1, 23, 59, 59, -(4 * 3600 + 30 * 60)}, "2026-07-01T23:59:59-04:30"},
      {{2026, 7, 1, 0, 0, 0, 5 * 3600 + 45 * 60}, "2026-07-01T00:00:00+05:45"},
  };
  // Each text must print from its LocalTime, parse back, and print again unchanged, so parsing and
  // printing agree on both offset signs and on half-hour and 45-minute offsets.
  for (const auto& c : cases) {
    EXPECT_EQ(iso_8601(c.t), c.iso);
    const auto back = parse_iso_8601(c.iso);
    ASSERT_TRUE(back) << c.iso;
    EXPECT_EQ(iso_8601(*back), c.iso);
  }
  // file_stamp drops the offset and uses _ and - so the stamp is legal in file names and sorts by
  // time.
  EXPECT_EQ(file_stamp(kNoon), "2026-12-12_10-31-05");
}

TEST(LocalTimeText, TimesOfAnyOffsetCompareAsInstants) {
  // utc_seconds subtracts the offset: 01:00 at +01:00 is 00:00 UTC on the epoch day, hence 0.
  const auto instant = [](const char* iso) { return utc_seconds(parse_iso_8601(iso).value()); };
  EXPECT_EQ(instant("1970-01-01T01:00:00+01:00"), 0);
  EXPECT_EQ(instant("2026-12-12T10:31:05+01:00"), instant("2026-12-12T09:31:05+00:00"));
  // The autumn clock change: 02:50 summer time comes before 02:10 winter time.
  EXPECT_LT(instant("2026-10-25T02:50:00+02:00"), instant("2026-10-25T02:10:00+01:00"));
  // 23:59:59 at -04:30 is 04:29:59 UTC on the next day, half an hour before 05:00 UTC, although
  // its own date is a day earlier.
  EXPECT_LT(instant("2026-12-31T23:59:59-04:30"), instant("2027-01-01T05:00:00+00:00"));
  // Refused: empty text, no offset, a space in place of T, 30 February, hour 24 and a non-digit in
  // the offset.
  for (const char* text : {"", "2026-12-12T10:31:05", "2026-12-12 10:31:05+01:00", "2026-02-30T10:31:05+01:00",
                           "2026-12-12T24:00:00+01:00", "2026-12-12T10:31:05+01:0x"})
    EXPECT_FALSE(parse_iso_8601(text)) << text;
}

// The clock that tests may fix takes only the record's own spelling of a real moment: anything
// else leaves the operator's clock running.
TEST(LocalTimeText, AFixedTestClockTakesOnlyTheRecordsOwnSpellingOfARealMoment) {
  const struct {
    const char* text;
    const char* taken;  // nullptr: refused
  } cases[] = {
      {"2026-12-13T10:42:07+01:00", "2026-12-13T10:42:07+01:00"},
      {"2028-02-29T23:59:59-04:30", "2028-02-29T23:59:59-04:30"},
      {"2026-07-01T00:00:00+00:00", "2026-07-01T00:00:00+00:00"},
      {"", nullptr},
      {"2026-12-13T10:42:07", nullptr},   // local time of no stated offset
      {"2026-12-13T10:42:07Z", nullptr},  // another spelling of UTC
      {"2026-12-13T10:42:07.250+01:00", nullptr},
      {"2026-12-13 10:42:07+01:00", nullptr},
      {"2026-12-13T10:42+01:00", nullptr},
      {"2026-12-13T10:42:07+0100", nullptr},
      {" 2026-12-13T10:42:07+01:00", nullptr},
      {"2026-12-13T10:42:07+01:00\n", nullptr},
      {"2027-02-29T10:00:00+01:00", nullptr},  // no such day
      {"2026-12-13T24:00:00+01:00", nullptr},
      {"2026-13-01T10:00:00+01:00", nullptr},
      {"yesterday", nullptr},
  };
  // exact_local_time accepts only the full form with seconds and a ±hh:mm offset on a real date;
  // any other spelling, surrounding whitespace or trailing character is refused.
  for (const auto& c : cases) {
    const auto taken = exact_local_time(QString::fromUtf8(c.text));
    if (c.taken) {
      ASSERT_TRUE(taken) << c.text;
      EXPECT_EQ(iso_8601(*taken), c.taken);
    } else {
      // The streamed text is evaluated only when the expectation fails, that is when a value came
      // back, so *taken is never read from an empty result.
      EXPECT_FALSE(taken) << c.text << " taken as " << iso_8601(*taken);
    }
  }

  // The clock itself: fixed while the variable is exact, running otherwise.
  const QByteArray saved = qgetenv(kTestClockVariable);
  qputenv(kTestClockVariable, "2001-02-03T04:05:06+07:00");
  EXPECT_EQ(iso_8601(local_time_now()), "2001-02-03T04:05:06+07:00");
  qputenv(kTestClockVariable, "2001-02-03T04:05:06Z");
  // The Z spelling is refused, so local_time_now reads the running clock, whose year is not the
  // fixed 2001.
  EXPECT_NE(local_time_now().year, 2001);
  if (saved.isNull())
    qunsetenv(kTestClockVariable);
  else
    qputenv(kTestClockVariable, saved);
}

TEST(RecordLine, HeaderAndTheFieldsOfATable) {
  // The fixed column order of the record: capcodes one to four each followed by its enabled flag;
  // every record_line below must line up with it.
  EXPECT_EQ(record_header(),
            "time,program,command,port,outcome,capcodes.1.capcode,capcodes.1.enabled,capcodes.2.capcode,"
            "capcodes.2.enabled,capcodes.3.capcode,capcodes.3.enabled,capcodes.4.capcode,capcodes.4.enabled,"
            "frequency_hz,band_name,baud,backup\r\n");
  RecordEntry e{kNoon, "ktx37ctl", "write", "/dev/pts/3", "OK", start_tbl(), "/b/x.tbl"};
  // Encodes a band 3 frequency so record_line finds a band and fills frequency_hz and band_name.
  ASSERT_TRUE(SetFreqPLL(*e.table, 3, 1.25f, 1, 15300000));
  // put_capcode counts slots from 0: slot 1 is capcodes.2 in the line, which shows 8 with its
  // enabled flag false.
  put_capcode(*e.table, 1, 8);
  EXPECT_EQ(record_line(e),
            "2026-12-12T10:31:05+01:00,ktx37ctl,write,/dev/pts/3,OK,1234567,true,8,false,1234567,false,1234567,false,"
            "153000000,137-175MHz,1200,/b/x.tbl\r\n");
  // A read that failed has no table to show.
  const RecordEntry failed{kNoon, "ktx37prog", "read", "", "Read Error !", std::nullopt, ""};
  // With no table, every field from capcodes.1.capcode through backup is empty: twelve commas
  // follow the outcome.
  EXPECT_EQ(record_line(failed), "2026-12-12T10:31:05+01:00,ktx37prog,read,,Read Error !,,,,,,,,,,,,\r\n");
  // A blank pager matches no band: no frequency or band.
  Table blank;
  // Every byte 0xFF: capcodes and flags are still read out, but no band matches, so frequency_hz
  // and band_name stay empty while baud still shows 1200.
  blank.fill(0xFF);
  const RecordEntry read_blank{kNoon, "ktx37ctl", "read", "p", "OK", blank, ""};
  EXPECT_EQ(record_line(read_blank),
            "2026-12-12T10:31:05+01:00,ktx37ctl,read,p,OK,8388607,true,8388607,true,8388607,"
            "true,8388607,true,,,1200,\r\n");
  // An order's press carries the job and the row after the header's last field.
  const RecordEntry press{kNoon, "ktx37ctl", "job", "p", "OK", std::nullopt, ""};
  // The extra job and row fields follow backup; the job name is CSV-quoted because it holds a
  // comma and quotes.
  EXPECT_EQ(record_line(press, {"Ward, \"B\"", 17}),
            "2026-12-12T10:31:05+01:00,ktx37ctl,job,p,OK,,,,,,,,,,,,,\"Ward, \"\"B\"\"\",17\r\n");
}

TEST_F(TempDir, RecordStartsWithItsHeaderAndAddsOneLinePerEntry) {
  ToldMessages messages;
  // The folder dir/sub does not exist yet; a passing add shows it is created on the first write,
  // with the header written once before the first line.
  ProgrammingRecord record(dir / "sub" / kRecordFileName, messages);
  const RecordEntry e{kNoon, "ktx37ctl", "verify", "p", "Verify Error!", start_tbl(), ""};
  EXPECT_TRUE(record.add(e));
  EXPECT_TRUE(record.add(e));
  EXPECT_EQ(slurp(record.file()), record_header() + record_line(e) + record_line(e));
  // A successful add tells the user nothing.
  EXPECT_TRUE(messages.told.empty());
}

TEST_F(TempDir, ARecordThatCannotBeWrittenIsToldOnce) {
  // A plain file named file blocks the record's folder, so every add fails.
  std::ofstream(dir / "file") << "x";
  ToldMessages messages;
  ProgrammingRecord record(dir / "file" / kRecordFileName, messages);
  const RecordEntry e{kNoon, "ktx37ctl", "read", "p", "OK", start_tbl(), ""};
  EXPECT_FALSE(record.add(e));
  EXPECT_FALSE(record.add(e));
  // Two failures produce one message, and that message names the record file.
  ASSERT_EQ(messages.told.size(), 1u);
  EXPECT_NE(messages.told[0].find(kRecordFileName), std::string::npos);
}

// A bare file name (as a line trace may be given) lies in the current folder; appending nothing
// only opens it.
TEST_F(TempDir, AppendingToABareFileNameWritesInTheCurrentFolder) {
  // The current folder is process-wide, so it is put back after use; EXPECT rather than ASSERT
  // keeps a failure from returning before the restore.
  const fs::path was = fs::current_path();
  fs::current_path(dir);
  EXPECT_EQ(platform::append_line("trace.txt", "", ""), "");
  EXPECT_TRUE(fs::exists(dir / "trace.txt"));
  EXPECT_EQ(platform::append_line("trace.txt", "", "one\n"), "");
  EXPECT_EQ(platform::append_line("trace.txt", "", "two\n"), "");
  fs::current_path(was);
  // Read through the full path after the restore, showing both lines went to the file in dir.
  EXPECT_EQ(slurp(dir / "trace.txt"), "one\ntwo\n");
}

TEST_F(TempDir, CopiesAreTableFilesNamedByTimeAndCapcode1) {
  ToldMessages messages;
  // The clock callback always gives kNoon, so every copy gets the same time stamp and the name
  // clash below is certain.
  PagerCopies copies(
      dir / "backups", [] { return kNoon; }, messages);
  Table held = start_tbl();
  put_capcode(held, 0, 42);
  // The name is file_stamp, an underscore, capcode 1 zero-padded to seven digits and .tbl: capcode
  // 42 gives 0000042.
  EXPECT_EQ(copy_file_name(kNoon, held), "2026-12-12_10-31-05_0000042.tbl");

  ASSERT_TRUE(copies.keep(held));
  const std::string first = copies.take_last_file();
  EXPECT_EQ(fs::path(first).filename(), "2026-12-12_10-31-05_0000042.tbl");
  // take_last_file hands the newest path over once and then gives an empty string until the next
  // keep.
  EXPECT_EQ(copies.take_last_file(), "");
  // Reading the copy back shows a complete table file: the same table bytes, plus the band and
  // mutl that detect_band finds in them.
  const ReadResult read = read_table_file(first);
  ASSERT_EQ(read.status, ReadStatus::Ok);
  EXPECT_EQ(read.file.size, 258u);
  EXPECT_EQ(read.file.table, held);
  const auto band = detect_band(held);
  ASSERT_TRUE(band);
  EXPECT_EQ(read.file.band, band->band);
  EXPECT_EQ(read.file.mutl, band->mutl);

  // The same second and capcode again: a second file, the first one kept.
  ASSERT_TRUE(copies.keep(start_tbl()));
  ASSERT_TRUE(copies.keep(held));
  EXPECT_EQ(fs::path(copies.take_last_file()).filename(), "2026-12-12_10-31-05_0000042_2.tbl");
  EXPECT_EQ(read_table_file(first).file.table, held);
  EXPECT_TRUE(messages.told.empty());
}

TEST_F(TempDir, ACopyThatCannotBeKeptIsToldAndRefused) {
  std::ofstream(dir / "file") << "x";
  ToldMessages messages;
  PagerCopies copies(
      dir / "file" / "backups", [] { return kNoon; }, messages);
  // The backups folder cannot be made under a plain file, so keep fails, leaves no last file and
  // tells the user once.
  EXPECT_FALSE(copies.keep(start_tbl()));
  EXPECT_EQ(copies.take_last_file(), "");
  EXPECT_EQ(messages.told.size(), 1u);
}

TEST(Csv, RowsComeBackAsTheyWereWritten) {
  const std::vector<std::vector<std::string>> rows = {
      {"time", "outcome"}, {"2026", "Write Error !, again"}, {"x", "say \"hi\"\nthere"}, {"", ""}};
  std::string text;
  for (const auto& row : rows) text += csv_line(row);
  // csv_rows undoes csv_line, including quoted commas, doubled quotes, embedded line breaks and an
  // all-empty row.
  EXPECT_EQ(csv_rows(text), rows);
  // Lines may end in a bare \n, and a blank line yields no row.
  EXPECT_EQ(csv_rows("a,b\n\nc\n"), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
}

}  // namespace ktx37::test
