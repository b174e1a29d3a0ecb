// Saving table files where POSIX rules apply: size limits, permissions of another user, links,
// pipes and the temporaries that interrupted saves leave.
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

#include "files/table_file.h"
#include "table/start_table.h"
#include "tests/files/table_file_dir.h"

namespace ktx37::test {

namespace fs = std::filesystem;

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
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  Table other{};
  EXPECT_FALSE(saved_as_nobody([&] { return write_table_file(p, other, 0, 5); }));
  EXPECT_EQ(read_table_file(p).file.table, start_tbl());
}

TEST_F(TableFileDir, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
  const fs::path p = dir_ / "old.tbl";
  std::ofstream(p, std::ios::binary) << std::string(1000, 'x');  // longer than a table file
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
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

}  // namespace ktx37::test
