// Saving on Windows: a target that another program holds open without letting it be replaced
// stays as it was, and the temporary file of the failed save is gone; a program that holds it
// only for a moment (a reader, a scanner) is waited for.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "files/atomic_file.h"
#include "files/mapped_file.h"
#include "files/table_file.h"
#include "table/start_table.h"
#include "tests/files/table_file_dir.h"

namespace ktx37::test {

namespace fs = std::filesystem;

TEST_F(TableFileDir, ATargetHeldOpenKeepsItsBytesAndLeavesNoTemporaryFile) {
  const fs::path p = dir_ / "old.tbl";
  const auto before = file_bytes(start_tbl(), 258, 0, 5);
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(before.data()), before.size());

  // Shared for reading and writing, as most programs open a file, but not for deletion.
  const HANDLE held = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string error = write_table_file(p, Table{}, 3, 1);
  CloseHandle(held);

  EXPECT_NE(error, "");
  EXPECT_EQ(slurp(p), before);
  EXPECT_EQ(entries(), std::vector<fs::path>{"old.tbl"});
}

namespace {
// A clock whose pauses take no time; at the pause numbered `let_go_at` (1 for the first) the
// reader lets go.
class ReaderLetsGo : public Clock {
 public:
  ReaderLetsGo(int let_go_at, std::function<void()> let_go) : let_go_at_(let_go_at), let_go_(std::move(let_go)) {}
  Micros now() override { return now_; }
  void sleep(Micros duration) override {
    now_ += duration;
    if (++pauses == let_go_at_) let_go_();
  }
  int pauses = 0;

 private:
  Micros now_{0};
  int let_go_at_;
  std::function<void()> let_go_;
};

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

// A reader that did not allow deletion (Qt's QFile, a backup or a virus scanner) and lets go
// while the save waits: the save goes through.
TEST_F(TableFileDir, ASaveWaitsForAReaderThatLetsGo) {
  const fs::path p = dir_ / "order.ktxjob";
  std::ofstream(p, std::ios::binary) << "old";
  HANDLE held = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ReaderLetsGo clock(3, [&] { CloseHandle(std::exchange(held, INVALID_HANDLE_VALUE)); });

  EXPECT_EQ(replace_file(p, bytes_of("new"), clock), "");
  EXPECT_EQ(clock.pauses, 3);
  EXPECT_EQ(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(slurp(p), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(entries(), std::vector<fs::path>{"order.ktxjob"});
}

// The job file reader (job status, the job window) holds its mapping while it reads: a save
// meanwhile goes through once it is done, and the reader kept what it read.
TEST_F(TableFileDir, ASaveWaitsForTheJobFileReader) {
  const fs::path p = dir_ / "order.ktxjob";
  std::ofstream(p, std::ios::binary) << "old";
  std::optional<MappedFile> reader = MappedFile::open(p);
  ASSERT_TRUE(reader);
  std::string seen;
  ReaderLetsGo clock(1, [&] {
    seen = reader->bytes();
    reader.reset();
  });

  EXPECT_EQ(replace_file(p, bytes_of("new"), clock), "");
  EXPECT_LE(clock.pauses, 1);  // where the system replaces a file in use, not even one pause
  EXPECT_TRUE(seen.empty() || seen == "old") << seen;
  EXPECT_EQ(slurp(p), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(entries(), std::vector<fs::path>{"order.ktxjob"});
}

// A reader that never lets go: the save gives up after the bounded wait, with the system's
// reason, and leaves the target as it was.
TEST_F(TableFileDir, ASaveGivesUpOnAReaderThatHoldsOn) {
  const fs::path p = dir_ / "order.ktxjob";
  std::ofstream(p, std::ios::binary) << "old";
  const HANDLE held = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ReaderLetsGo clock(0, [] {});

  const std::string error = replace_file(p, bytes_of("new"), clock);
  const Micros waited = clock.now();
  CloseHandle(held);
  EXPECT_EQ(error.rfind("cannot replace " + p.string() + ": ", 0), 0u) << error;
  EXPECT_EQ(waited, kBusyFileWait);
  EXPECT_EQ(slurp(p), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(entries(), std::vector<fs::path>{"order.ktxjob"});
}

// A read-only target is refused for good: nothing to wait for, even while a program holds it.
TEST_F(TableFileDir, AReadOnlyTargetIsNotWaitedFor) {
  const fs::path p = dir_ / "order.ktxjob";
  std::ofstream(p, std::ios::binary) << "old";
  ASSERT_TRUE(SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_READONLY));
  const HANDLE held = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ReaderLetsGo clock(0, [] {});

  const std::string error = replace_file(p, bytes_of("new"), clock);
  CloseHandle(held);
  SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_NE(error, "");
  EXPECT_EQ(clock.pauses, 0);
  EXPECT_EQ(slurp(p), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

}  // namespace ktx37::test
