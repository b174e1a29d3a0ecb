// Reading the programming record for its viewer and for the order checks: fields as they were
// written, ragged and damaged lines, the capcodes written OK with their dates, and finding lines
// by capcode or text.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pager/capcode.h"
#include "production/qt/record_filter.h"
#include "production/record_line.h"
#include "production/record_reader.h"
#include "production/record_written_capcodes.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> fields_of(const RecordFile& record, std::size_t line) {
  std::vector<std::string> fields;
  for (int c = 0; c < record.field_count(line); ++c) fields.push_back(record.field(line, c));
  return fields;
}

// Column names as column_name reports them, including the names it gives to fields beyond the
// header.
std::vector<std::string> names_of(const RecordFile& record) {
  std::vector<std::string> names;
  for (int c = 0; c < record.column_count(); ++c) names.push_back(record.column_name(c));
  return names;
}

using Lines = std::vector<std::vector<std::string>>;

// Every line after the header, each as its own field list; the cases compare against this.
Lines lines_of(const RecordFile& record) {
  Lines lines;
  for (std::size_t line = 0; line < record.line_count(); ++line) lines.push_back(fields_of(record, line));
  return lines;
}

// Builds an entry on the given day at 09:30 +01:00 with capcode1 in the first capcode slot and
// capcode3 in the third; the other slots keep start_tbl's values.
RecordEntry entry(const char* day, const char* command, const char* outcome, std::uint32_t capcode1,
                  std::uint32_t capcode3 = 8) {
  LocalTime t{2026, 1, 1, 9, 30, 0, 3600};
  // Only year, month and day are overwritten, from a text such as 2026-03-04.
  std::sscanf(day, "%d-%d-%d", &t.year, &t.month, &t.day);
  Table tbl = start_tbl();
  put_capcode(tbl, 0, capcode1);
  put_capcode(tbl, 2, capcode3);
  return RecordEntry{t, "ktx37ctl", command, "/dev/ttyUSB0", outcome, tbl, ""};
}

// An order's press: its line carries the job's name and the row after "backup".
std::string job_line(const RecordEntry& e, const std::string& job, int row) {
  // record_line ends in \r\n; dropping those two bytes lets the job and row be added to the same
  // line.
  std::string line = record_line(e);
  line.resize(line.size() - 2);
  return line + "," + job + "," + std::to_string(row) + "\r\n";
}

}  // namespace

TEST(RecordReader, ReadsFieldsAsTheyWereWritten) {
  // The reader undoes the writer's quoting and its apostrophe guard, but keeps an apostrophe
  // before text the guard would not have marked, as 'plain shows. Damaged files still read: bare
  // \n ends, blank lines skipped, ragged lines kept at their own length, and a quote left open
  // ends at the next line break or at end of file.
  const struct {
    const char* name;
    const char* text;
    Lines lines;
  } cases[] = {
      {"quoted comma, line break and quotes",
       "a,b,c\r\n1,\"x, y\",\"say \"\"hi\"\"\"\r\n2,\"two\r\nlines\",\"\"\r\n",
       {{"1", "x, y", "say \"hi\""}, {"2", "two\r\nlines", ""}}},
      {"formula guard",
       "a,b,c,d\r\n'=SUM(A1),'-5,\"'=HYPERLINK(\"\"x\"\")\",'plain\r\n",
       {{"=SUM(A1)", "-5", "=HYPERLINK(\"x\")", "'plain"}}},
      {"no line break at the end", "a,b\r\n1,2\r\n3,4", {{"1", "2"}, {"3", "4"}}},
      {"lines ended by LF alone, blank lines", "a,b\n\n1,2\n\r\n\r\n3,4\n", {{"1", "2"}, {"3", "4"}}},
      {"empty fields", "a,b,c\r\n,,\r\n", {{"", "", ""}}},
      {"ragged lines", "a,b,c\r\n1\r\n1,2,3,4\r\n", {{"1"}, {"1", "2", "3", "4"}}},
      // A line cut short by a crash leaves a quote open: it ends at its own line break.
      {"quote left open", "a,b\r\n1,\"cut\r\n2,3\r\n4,5\r\n", {{"1", "cut"}, {"2", "3"}, {"4", "5"}}},
      {"quote open at the end", "a,b\r\n1,2\r\n3,\"cut", {{"1", "2"}, {"3", "cut"}}},
      {"header only", "a,b\r\n", {}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    const RecordFile record{std::string(c.text)};
    EXPECT_EQ(lines_of(record), c.lines) << c.name;
  }
}

TEST(RecordReader, FieldsBeyondTheLineAreEmpty) {
  const RecordFile record{std::string("a,b,c\r\n1\r\n")};
  // A field past a short line's end reads as an empty string; raw_line gives the line's text
  // without its line break.
  EXPECT_EQ(record.field(0, 1), "");
  EXPECT_EQ(record.field(0, 2), "");
  EXPECT_EQ(record.raw_line(0), "1");
}

TEST(RecordReader, NamesColumnsBeyondTheHeader) {
  // Columns past the header get names: after a header ending in backup the first two extra are job
  // and row; beyond those, and after any other header, a column is named by its 1-based position,
  // so the fifth is 5 and the third 3.
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"an order's press after backup",
       "time,outcome,backup\r\n1,OK,,Clinic,17\r\n2,OK,\r\n",
       {"time", "outcome", "backup", "job", "row"}},
      {"more than an order adds", "time,backup\r\n1,,j,2,x\r\n", {"time", "backup", "job", "row", "5"}},
      {"a header of another kind", "a,b\r\n1,2,3\r\n", {"a", "b", "3"}},
      {"quoted names", "\"a,b\",c\r\n", {"a,b", "c"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(names_of(RecordFile{std::string(c.text)}), c.names) << c.name;
}

TEST(RecordReader, ReadsBackWhatTheRecordWrites) {
  const char* outcomes[] = {"OK", "Write Error !, again", "say \"hi\"", "two\r\nlines", "=1+2", "-5", "@x", ""};
  // The writer's own output read back: each awkward outcome survives quoting, guarding and
  // embedded line breaks.
  std::string text = record_header();
  for (const char* outcome : outcomes) text += record_line(entry("2026-03-04", "write", outcome, 1000));
  const RecordFile record{text};
  ASSERT_EQ(record.line_count(), std::size(outcomes));
  // Columns are found by header name, so the checks do not rest on column positions.
  const int outcome = record.column(kRecordOutcomeColumn);
  const int capcode = record.column(record_capcode_column(0));
  ASSERT_GE(outcome, 0);
  ASSERT_GE(capcode, 0);
  for (std::size_t line = 0; line < record.line_count(); ++line) {
    EXPECT_EQ(record.field(line, outcome), outcomes[line]);
    EXPECT_EQ(record.field(line, capcode), "1000");
    // Every written line fills every header column, so none of these lines is ragged.
    EXPECT_EQ(record.field_count(line), record.column_count());
  }
}

TEST(RecordReader, AMissingFileIsAnEmptyRecordAndAFolderIsRefused) {
  const fs::path dir = fs::temp_directory_path() / ("ktx37_record_reader_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A record not yet written reads as an empty record, not an error.
  const RecordRead missing = read_record_file(dir / "none.csv");
  ASSERT_TRUE(missing.record);
  EXPECT_EQ(missing.record->line_count(), 0u);

  // A folder at the path gives no record and a non-empty error text.
  const RecordRead folder = read_record_file(dir);
  EXPECT_FALSE(folder.record);
  EXPECT_FALSE(folder.error.empty());

  std::ofstream(dir / "r.csv", std::ios::binary) << "a,b\r\n1,2\r\n";
  const RecordRead file = read_record_file(dir / "r.csv");
  ASSERT_TRUE(file.record);
  EXPECT_EQ(lines_of(*file.record), (Lines{{"1", "2"}}));
  fs::remove_all(dir);
}

TEST(WrittenCapcodes, NewestOkWriteOfCapcode1WithItsDate) {
  // written_on gives the date part of an OK write, series or job line for capcode 1; read and
  // verify lines, failed outcomes and the third capcode do not count. Capcode 1000 was written OK
  // on 2026-01-02 and 2026-02-01, and the failed write on 2026-02-02 leaves 2026-02-01 as its
  // date.
  std::string text = record_header();
  text += record_line(entry("2026-01-02", "write", "OK", 1000));
  text += record_line(entry("2026-01-03", "series", "OK", 1008));
  text += job_line(entry("2026-01-04", "job", "OK", 1016), "Clinic", 3);
  text += record_line(entry("2026-01-05", "read", "OK", 2000));
  text += record_line(entry("2026-01-05", "verify", "OK", 2008));
  text += record_line(entry("2026-01-05", "write", "Write Error !", 2016));
  text += job_line(entry("2026-01-05", "job", "Verify Error!", 2024), "Clinic", 4);
  text += record_line(entry("2026-02-01", "write", "OK", 1000));
  text += record_line(entry("2026-02-02", "write", "Write Error !", 1000));  // keeps the OK one's date
  text += record_line(entry("2026-01-06", "write", "OK", 3000, 4000));
  const RecordWrittenCapcodes written{RecordFile{text}};
  const struct {
    std::uint32_t capcode;
    std::optional<std::string> date;
  } cases[] =
      {
          {1000, "2026-02-01"},    {1008, "2026-01-03"}, {1016, "2026-01-04"}, {2000, std::nullopt},
          {2008, std::nullopt},    {2016, std::nullopt}, {2024, std::nullopt}, {3000, "2026-01-06"},
          {4000, std::nullopt},  // a 3rd capcode is not the pager's own address
          {1234567, std::nullopt},
      };
  for (const auto& c : cases) EXPECT_EQ(written.written_on(c.capcode), c.date) << c.capcode;
}

TEST(WrittenCapcodes, AnUnreadableRecordIsNotAnEmptyOne) {
  const fs::path dir = fs::temp_directory_path() / ("ktx37_written_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string error;
  // A missing file gives an empty set whose written_on finds nothing, while a folder gives no set
  // at all plus an error, so a caller can tell the two apart.
  const auto none = read_written_capcodes(dir / "none.csv", error);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->written_on(1000));

  EXPECT_FALSE(read_written_capcodes(dir, error));
  EXPECT_FALSE(error.empty());

  std::ofstream(dir / "r.csv", std::ios::binary)
      << record_header() << record_line(entry("2026-05-06", "write", "OK", 77));
  const auto some = read_written_capcodes(dir / "r.csv", error);
  ASSERT_TRUE(some);
  EXPECT_EQ(some->written_on(77), "2026-05-06");
  fs::remove_all(dir);
}

TEST(RecordFilter, FindsACapcodeOrText) {
  // The numbers at the ends of the lines below are the indexes matching_lines returns for them.
  std::string text = record_header();
  text += record_line(entry("2026-01-01", "write", "OK", 1000));                    // 0
  text += record_line(entry("2026-01-02", "write", "OK", 2000, 1000));              // 1: 3rd capcode
  text += record_line(entry("2026-01-03", "write", "OK", 1001000));                 // 2
  text += record_line(entry("2026-01-04", "write", "Write Error !, again", 3000));  // 3
  text += job_line(entry("2026-01-05", "job", "OK", 4000), "Klinikum Süd", 12);     // 4
  text += record_line(entry("2026-01-06", "verify", "say \"hi\"", 5000));           // 5
  const RecordFile record{text};
  const struct {
    const char* typed;
    std::vector<std::uint32_t> lines;
  } cases[] = {
      {"", {0, 1, 2, 3, 4, 5}},
      {"1000", {0, 1}},
      {"0001000", {0, 1}},
      {" 1000 ", {0, 1}},
      {"0001001000", {2}},
      {"1234", {}},
      {"write error", {3}},
      {"WRITE ERROR !, AGAIN", {3}},
      {"süd", {4}},
      {"KLINIKUM SÜD", {4}},
      {"say \"hi\"", {5}},
      {"verify", {5}},
      {"2026-01-02", {1}},
      {"ok,/dev", {}},   // text is found within a field, never across two
      {"99999999", {}},  // no capcode that long: text, found nowhere
  };
  // Typed digits, trimmed, are read as a capcode and compared by value with every capcode field,
  // so leading zeros do not matter and 1234 matches no line although start_tbl's 1234567 sits in
  // the untouched slots. 99999999 is beyond any capcode and is searched as text. Text matching
  // ignores case, ü included, and an empty filter keeps every line.
  for (const auto& c : cases) EXPECT_EQ(matching_lines(record, QString::fromUtf8(c.typed)), c.lines) << c.typed;
}

}  // namespace ktx37::test
