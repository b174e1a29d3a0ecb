// The table file format, and saving and reading table files on every system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/table_file.h"
#include "table/start_table.h"
#include "tests/files/process_ids.h"
#include "tests/files/table_file_dir.h"

namespace ktx37::test {

namespace fs = std::filesystem;

// The texts are compared character for character, "\r\n" included, so any change shows up here.
TEST(TableFileText, MessagesAsTheProgramShowsThem) {
  EXPECT_EQ(overwrite_question(), "This file is arealy exist ! \r\nAre you sure overwrite this file?");
  EXPECT_EQ(bad_format_message("/tmp/a.tbl"), "The [/tmp/a.tbl] is not correct format, the file will discard !");
  EXPECT_STREQ(kMsgFileNotExist, "This file is not exit!");
}

// Only the five identification bytes at table offsets 224 to 228 decide the status. Band (byte
// 256) and mutl (byte 257) are present only when the file reaches them: 257 bytes give a band but
// no mutl, and 229 is the shortest accepted size.
TEST(ParseTableFile, AcceptsByTheIdentificationAlone) {
  struct Case {
    std::size_t size;
    const char* id;
    ReadStatus status;
    bool band, mutl;
  };
  const Case cases[] = {
      {258, "KTX34", ReadStatus::Ok, true, true},
      {300, "KTX34", ReadStatus::Ok, true, true},  // bytes after 257 ignored
      {257, "KTX34", ReadStatus::Ok, true, false},
      {256, "KTX34", ReadStatus::Ok, false, false},
      {229, "KTX34", ReadStatus::Ok, false, false},
      {228, "KTX34", ReadStatus::BadFormat, false, false},  // ends inside the identification
      {0, "KTX34", ReadStatus::BadFormat, false, false},
      {258, "ktx34", ReadStatus::BadFormat, true, true},
      {258, "KTX35", ReadStatus::BadFormat, true, true},
  };
  for (const auto& c : cases) {
    Table t = start_tbl();
    // Copies the case's identification over table bytes 224 to 228.
    for (int i = 0; i < 5; ++i) t[224 + i] = static_cast<std::uint8_t>(c.id[i]);
    const auto r = parse_table_file(file_bytes(t, c.size));
    EXPECT_EQ(r.status, c.status) << c.size << " " << c.id;
    EXPECT_EQ(r.file.size, c.size);
    EXPECT_EQ(r.file.band.has_value(), c.band) << c.size;
    EXPECT_EQ(r.file.mutl.has_value(), c.mutl) << c.size;
  }
}

// Bytes 229 to 233, which follow the identification, may hold anything; a lower-case first letter
// is enough to lose the identification.
TEST(ParseTableFile, VersionBytesAreNotTested) {
  Table t = start_tbl();
  for (int i = 229; i < 234; ++i) t[i] = 0x00;
  EXPECT_TRUE(has_table_id(t));
  EXPECT_EQ(parse_table_file(file_bytes(t, 258)).status, ReadStatus::Ok);
  t[224] = 'k';
  EXPECT_FALSE(has_table_id(t));
}

// A 240-byte file fills table bytes 0 to 239; bytes 240 to 255 keep the start table's values.
TEST(ParseTableFile, ShortFileKeepsTheStartTableBeyondItsEnd) {
  Table t{};
  t.fill(0x33);
  for (int i = 0; i < 5; ++i) t[224 + i] = static_cast<std::uint8_t>("KTX34"[i]);
  const auto r = parse_table_file(file_bytes(t, 240));
  ASSERT_EQ(r.status, ReadStatus::Ok);
  for (int i = 0; i < 240; ++i) EXPECT_EQ(r.file.table[i], t[i]) << i;
  for (int i = 240; i < 256; ++i) EXPECT_EQ(r.file.table[i], start_tbl()[i]) << i;
}

// Table byte 48 is set per case to steer the band detected from the table, while the band and mutl
// bytes come from the file when its size includes them.
TEST(FileBand, BandAndMutlOfAnOpenedFile) {
  struct Case {
    std::size_t size;
    std::uint8_t band_byte, mutl_byte;
    std::uint8_t digit48;
    std::optional<int> band;
    std::optional<int> mutl;
  };
  const Case cases[] = {
      {258, 0, 5, 1, 0, 5},  // the file's own band, whatever detect_band says
      {258, 4, 1, 1, 4, 1},
      {258, 7, 9, 4, 1, 9},             // no list entry: the detected band
      {258, 7, 9, 3, std::nullopt, 9},  // no entry, no match: keep the selection
      {257, 2, 0, 2, 2, 3},             // mutl missing: detected
      {257, 0, 0, 3, 0, 5},             // mutl missing, no match: the band's own
      {240, 0, 0, 9, 0, 5},             // band missing: detected
      {240, 0, 0, 3, 3, 1},             // nothing to go by: band 3, mutl 1
  };
  for (const auto& c : cases) {
    Table t = start_tbl();
    t[48] = c.digit48;
    const auto r = parse_table_file(file_bytes(t, c.size, c.band_byte, c.mutl_byte));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    const FileBand fb = file_band(r.file);
    EXPECT_EQ(fb.band, c.band) << c.size << " band byte " << int(c.band_byte);
    // fb.mutl is turned into an optional int so it compares with the case's expected value.
    EXPECT_EQ(fb.mutl ? std::optional<int>(*fb.mutl) : std::nullopt, c.mutl) << c.size;
  }
}

TEST_F(TableFileDir, WriteThenReadGivesTheSameTable) {
  Table t = start_tbl();
  // Changes one byte so that the round trip is tested against a table that differs from the start
  // table.
  t[0x58] = 0x10;
  const fs::path p = dir_ / "a.tbl";
  ASSERT_EQ(write_table_file(p, t, 3, 1), "");
  const auto bytes = slurp(p);
  // A written file is always 258 bytes: the 256-byte table, then the band at 256 and the mutl at
  // 257.
  ASSERT_EQ(bytes.size(), 258u);
  EXPECT_EQ(bytes[256], 3);
  EXPECT_EQ(bytes[257], 1);
  const auto r = read_table_file(p);
  ASSERT_EQ(r.status, ReadStatus::Ok);
  EXPECT_EQ(r.file.table, t);
  EXPECT_EQ(r.file.size, 258u);
  EXPECT_EQ(r.file.band, 3);
  EXPECT_EQ(r.file.mutl, 1);
  EXPECT_EQ(entries(), std::vector<fs::path>{"a.tbl"});  // no temporary file left
}

// A 1000-byte file must shrink to 258 bytes, so no old tail is left after the new content.
TEST_F(TableFileDir, WriteReplacesALongerFileWhole) {
  const fs::path p = dir_ / "long.tbl";
  std::ofstream(p, std::ios::binary) << std::string(1000, 'x');
  ASSERT_EQ(write_table_file(p, start_tbl(), 0, 5), "");
  EXPECT_EQ(fs::file_size(p), 258u);
}

// Both a missing file and a folder read as CannotRead with some message.
TEST_F(TableFileDir, ReadReportsMissingFilesAndFolders) {
  for (const fs::path& p : {dir_ / "missing.tbl", dir_}) {
    const auto r = read_table_file(p);
    EXPECT_EQ(r.status, ReadStatus::CannotRead) << p;
    EXPECT_FALSE(r.error.empty());
  }
}

// size reports the whole 5000 bytes, while the band is still read from byte 256.
TEST_F(TableFileDir, ReadIgnoresTheRestOfALongFile) {
  const fs::path p = dir_ / "long.tbl";
  auto bytes = file_bytes(start_tbl(), 5000, 4, 1);
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto r = read_table_file(p);
  ASSERT_EQ(r.status, ReadStatus::Ok);
  EXPECT_EQ(r.file.size, 5000u);
  EXPECT_EQ(r.file.band, 4);
}

TEST_F(TableFileDir, WriteIntoAMissingFolderFails) {
  EXPECT_NE(write_table_file(dir_ / "nowhere" / "a.tbl", start_tbl(), 3, 1), "");
  std::ofstream(dir_ / "plain") << "x";
  EXPECT_NE(write_table_file(dir_ / "plain" / "a.tbl", start_tbl(), 3, 1), "");  // parent is a file
  EXPECT_NE(write_table_file(dir_, start_tbl(), 3, 1), "");                      // target is a folder
}

// Temporaries that an interrupted save left are removed by the next save of the same file; those
// of a save still under way, of other files, and other names stay.
TEST_F(TableFileDir, SaveRemovesStaleTemporariesOfItsFile) {
  const ProcessId gone = finished_process_id();
  // On Windows finished_process_id returns 0 when the child could not be started.
  ASSERT_NE(gone, 0u);
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(this_process_id());
  const std::vector<std::pair<std::string, bool>> names = {
      {".a.tbl." + dead + ".0.tmp", false}, {".a.tbl." + dead + ".17.tmp", false},
      {".a.tbl." + live + ".3.tmp", true},  {".b.tbl." + dead + ".0.tmp", true},
      {".a.tbl." + dead + ".x.tmp", true},  {".a.tbl.tmp", true},
      {"a.tbl." + dead + ".0.tmp", true},   {".a.tbl." + dead + ".0.tmp.keep", true},
  };
  for (const auto& [name, stays] : names) std::ofstream(dir_ / name) << "x";
  ASSERT_EQ(write_table_file(dir_ / "a.tbl", start_tbl(), 3, 1), "");
  for (const auto& [name, stays] : names) EXPECT_EQ(fs::exists(dir_ / name), stays) << name;
}

}  // namespace ktx37::test
