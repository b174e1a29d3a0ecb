#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "files/table_file.h"
#include "table/start_table.h"

using namespace ktx37;
namespace fs = std::filesystem;

namespace {
std::vector<std::uint8_t> file_bytes(const Table& t, std::size_t size, std::uint8_t band = 3, std::uint8_t mutl = 1) {
  std::vector<std::uint8_t> bytes(t.begin(), t.end());
  bytes.push_back(band);
  bytes.push_back(mutl);
  bytes.resize(size, 0x77);
  return bytes;
}

std::vector<std::uint8_t> slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder per test, removed afterwards.
class TableFileDir : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("ktx37_files_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::vector<fs::path> entries() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir_)) found.push_back(e.path().filename());
    return found;
  }
  fs::path dir_;
};
}  // namespace

TEST(TableFileText, MessagesAsTheProgramShowsThem) {
  EXPECT_EQ(overwrite_question(), "This file is arealy exist ! \r\nAre you sure overwrite this file?");
  EXPECT_EQ(bad_format_message("/tmp/a.tbl"), "The [/tmp/a.tbl] is not correct format, the file will discard !");
  EXPECT_STREQ(kMsgFileNotExist, "This file is not exit!");
}

TEST(ParseTableFile, AcceptsByTheIdentificationAlone) {
  struct Case { std::size_t size; const char* id; ReadStatus status; bool band, mutl; };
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
    for (int i = 0; i < 5; ++i) t[224 + i] = static_cast<std::uint8_t>(c.id[i]);
    const auto r = parse_table_file(file_bytes(t, c.size));
    EXPECT_EQ(r.status, c.status) << c.size << " " << c.id;
    EXPECT_EQ(r.file.size, c.size);
    EXPECT_EQ(r.file.band.has_value(), c.band) << c.size;
    EXPECT_EQ(r.file.mutl.has_value(), c.mutl) << c.size;
  }
}

TEST(ParseTableFile, VersionBytesAreNotTested) {
  Table t = start_tbl();
  for (int i = 229; i < 234; ++i) t[i] = 0x00;
  EXPECT_TRUE(has_table_id(t));
  EXPECT_EQ(parse_table_file(file_bytes(t, 258)).status, ReadStatus::Ok);
  t[224] = 'k';
  EXPECT_FALSE(has_table_id(t));
}

TEST(ParseTableFile, ShortFileKeepsTheStartTableBeyondItsEnd) {
  Table t{};
  t.fill(0x33);
  for (int i = 0; i < 5; ++i) t[224 + i] = static_cast<std::uint8_t>("KTX34"[i]);
  const auto r = parse_table_file(file_bytes(t, 240));
  ASSERT_EQ(r.status, ReadStatus::Ok);
  for (int i = 0; i < 240; ++i) EXPECT_EQ(r.file.table[i], t[i]) << i;
  for (int i = 240; i < 256; ++i) EXPECT_EQ(r.file.table[i], start_tbl()[i]) << i;
}

TEST(FileBand, BandAndMutlOfAnOpenedFile) {
  struct Case { std::size_t size; std::uint8_t band_byte, mutl_byte; std::uint8_t digit48;
                std::optional<int> band; std::optional<int> mutl; };
  const Case cases[] = {
      {258, 0, 5, 1, 0, 5},               // the file's own band, whatever detect_band says
      {258, 4, 1, 1, 4, 1},
      {258, 7, 9, 4, 1, 9},               // no list entry: the detected band
      {258, 7, 9, 3, std::nullopt, 9},    // no entry, no match: keep the selection
      {257, 2, 0, 2, 2, 3},               // mutl missing: detected
      {257, 0, 0, 3, 0, 5},               // mutl missing, no match: the band's own
      {240, 0, 0, 9, 0, 5},               // band missing: detected
      {240, 0, 0, 3, 3, 1},               // nothing to go by: band 3, mutl 1
  };
  for (const auto& c : cases) {
    Table t = start_tbl();
    t[48] = c.digit48;
    const auto r = parse_table_file(file_bytes(t, c.size, c.band_byte, c.mutl_byte));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    const FileBand fb = file_band(r.file);
    EXPECT_EQ(fb.band, c.band) << c.size << " band byte " << int(c.band_byte);
    EXPECT_EQ(fb.mutl ? std::optional<int>(*fb.mutl) : std::nullopt, c.mutl) << c.size;
  }
}

TEST_F(TableFileDir, WriteThenReadGivesTheSameTable) {
  Table t = start_tbl();
  t[0x58] = 0x10;
  const fs::path p = dir_ / "a.tbl";
  ASSERT_EQ(write_table_file(p, t, 3, 1), "");
  const auto bytes = slurp(p);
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

TEST_F(TableFileDir, WriteReplacesALongerFileWhole) {
  const fs::path p = dir_ / "long.tbl";
  std::ofstream(p, std::ios::binary) << std::string(1000, 'x');
  ASSERT_EQ(write_table_file(p, start_tbl(), 0, 5), "");
  EXPECT_EQ(fs::file_size(p), 258u);
}

TEST_F(TableFileDir, ReadReportsMissingFilesAndFolders) {
  for (const fs::path& p : {dir_ / "missing.tbl", dir_}) {
    const auto r = read_table_file(p);
    EXPECT_EQ(r.status, ReadStatus::CannotRead) << p;
    EXPECT_FALSE(r.error.empty());
  }
}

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

TEST_F(TableFileDir, FailedWriteKeepsTheOldFile) {
  const fs::path p = dir_ / "old.tbl";
  const auto before = file_bytes(start_tbl(), 258, 0, 5);
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(before.data()), before.size());

  // A file size limit makes the write fail half-way, also for root.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Table other{};
  const std::string error = write_table_file(p, other, 3, 1);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_NE(error, "");
  EXPECT_EQ(slurp(p), before);
  EXPECT_EQ(entries(), std::vector<fs::path>{"old.tbl"});
}

// Runs `save` as the unprivileged user `nobody` in a child process: true when it returned "".
bool saved_as_nobody(const std::function<std::string()>& save) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(dropped && save().empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(TableFileDir, WriteIntoAReadOnlyFolderFails) {
  // Neither the folder nor the file can be written: the old file stays as it was.
  const fs::path p = dir_ / "old.tbl";
  ASSERT_EQ(write_table_file(p, start_tbl(), 3, 1), "");
  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  Table other{};
  EXPECT_FALSE(saved_as_nobody([&] { return write_table_file(p, other, 0, 5); }));
  EXPECT_EQ(read_table_file(p).file.table, start_tbl());
}

TEST_F(TableFileDir, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
  const fs::path p = dir_ / "old.tbl";
  std::ofstream(p, std::ios::binary) << std::string(1000, 'x');  // longer than a table file
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(p, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
  const auto inode = [&] {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
  };
  const auto before = inode();
  EXPECT_TRUE(saved_as_nobody([&] { return write_table_file(p, start_tbl(), 0, 5); }));
  EXPECT_EQ(slurp(p), file_bytes(start_tbl(), 258, 0, 5));
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(entries(), std::vector<fs::path>{"old.tbl"});
  // A new file still needs a folder that takes it.
  EXPECT_FALSE(saved_as_nobody([&] { return write_table_file(dir_ / "new.tbl", start_tbl(), 3, 1); }));
}

// Writing follows links as an ordinary open for writing does: the named file is created or
// replaced and every link stays a link.
TEST_F(TableFileDir, WriteFollowsLinks) {
  struct Case {
    const char* name;
    std::vector<std::pair<fs::path, fs::path>> links;  // link -> what it names
    fs::path written;                                  // the file that must hold the table
  };
  const std::vector<Case> cases = {
      {"dangling", {{"x.tbl", "sub/none.tbl"}}, "sub/none.tbl"},
      {"to a file", {{"x.tbl", "sub/old.tbl"}}, "sub/old.tbl"},
      {"chain", {{"x.tbl", "y.tbl"}, {"y.tbl", "sub/z.tbl"}}, "sub/z.tbl"},
      {"relative to its own folder", {{"x.tbl", "sub/hop.tbl"}, {"sub/hop.tbl", "../w.tbl"}}, "w.tbl"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    std::ofstream(dir_ / "sub/old.tbl") << "old";
    for (const auto& [link, to] : c.links) fs::create_symlink(to, dir_ / link);
    ASSERT_EQ(write_table_file(dir_ / "x.tbl", start_tbl(), 3, 1), "") << c.name;
    EXPECT_EQ(read_table_file(dir_ / c.written).file.table, start_tbl()) << c.name;
    for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(dir_ / link)) << c.name << " " << link;
  }
}

TEST_F(TableFileDir, LinkLoopIsAnErrorAndWritesNothing) {
  for (const auto& loop : std::vector<std::vector<std::pair<fs::path, fs::path>>>{
           {{"x.tbl", "x.tbl"}}, {{"x.tbl", "y.tbl"}, {"y.tbl", "x.tbl"}}}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [link, to] : loop) fs::create_symlink(to, dir_ / link);
    EXPECT_NE(write_table_file(dir_ / "x.tbl", start_tbl(), 3, 1), "");
    EXPECT_EQ(entries().size(), loop.size());
    for (const auto& [link, to] : loop) EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
  }
}

// A pipe, a device or a link to one is refused at once: never opened for a blocking read, never
// written into nor replaced by a file.
TEST_F(TableFileDir, OnlyRegularFilesAreReadOrWritten) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe.tbl").c_str(), 0666), 0);
  fs::create_symlink("pipe.tbl", dir_ / "to_pipe.tbl");
  for (const fs::path& p : {dir_ / "pipe.tbl", dir_ / "to_pipe.tbl", fs::path("/dev/null")}) {
    const auto r = read_table_file(p);
    EXPECT_EQ(r.status, ReadStatus::CannotRead) << p;
    EXPECT_EQ(r.error, "not a regular file") << p;
  }
  for (const fs::path& p : {dir_ / "pipe.tbl", dir_ / "to_pipe.tbl"}) {
    EXPECT_NE(write_table_file(p, start_tbl(), 3, 1), "") << p;
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.tbl")) << p;
  }
}

// A save cut short (here by the file size limit's signal, half-way through the new content)
// leaves no temporary file behind and the old file intact.
TEST_F(TableFileDir, InterruptedSaveLeavesNoLitter) {
  const int unnamed = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (unnamed < 0) GTEST_SKIP() << "no unnamed files here: the next save removes the litter";
  ::close(unnamed);
  const fs::path p = dir_ / "old.tbl";
  const auto before = file_bytes(start_tbl(), 258, 0, 5);
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(before.data()), before.size());
  EXPECT_EXIT(
      {
        struct rlimit small {};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        write_table_file(p, Table{}, 3, 1);
      },
      testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(entries(), std::vector<fs::path>{"old.tbl"});
  EXPECT_EQ(slurp(p), before);
}

// Temporaries that an interrupted save left are removed by the next save of the same file; those
// of a save still under way, of other files, and other names stay.
TEST_F(TableFileDir, SaveRemovesStaleTemporariesOfItsFile) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(::getpid());
  const std::vector<std::pair<std::string, bool>> names = {
      {".a.tbl." + dead + ".0.tmp", false},  {".a.tbl." + dead + ".17.tmp", false},
      {".a.tbl." + live + ".3.tmp", true},   {".b.tbl." + dead + ".0.tmp", true},
      {".a.tbl." + dead + ".x.tmp", true},   {".a.tbl.tmp", true},
      {"a.tbl." + dead + ".0.tmp", true},    {".a.tbl." + dead + ".0.tmp.keep", true},
  };
  for (const auto& [name, stays] : names) std::ofstream(dir_ / name) << "x";
  ASSERT_EQ(write_table_file(dir_ / "a.tbl", start_tbl(), 3, 1), "");
  for (const auto& [name, stays] : names) EXPECT_EQ(fs::exists(dir_ / name), stays) << name;
}
