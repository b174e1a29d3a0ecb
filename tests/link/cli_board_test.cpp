// ktx37ctl probe, read, write and verify against simulated boards on pseudo-terminals.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/board_commands.h"
#include "files/table_file.h"
#include "pager/capcode.h"
#include "table/bands.h"
#include "table/start_table.h"
#include "tests/link/pty_rig.h"

namespace ktx37::test {
namespace {

class BoardCommands : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, ahead of any Qt use in the tests.
  static void SetUpTestSuite() { ensure_core_app(); }

  // Appends --port with the first board's device, so a test must add a board before calling it, or
  // devices().at(0) throws std::out_of_range; tests that need no board, or another port, call
  // run_board_command directly.
  int run(QStringList args) {
    args << "--port" << QString::fromStdString(boards.devices().at(0));
    return run_board_command(args);
  }
  std::filesystem::path file(const char* name) const { return dir.filePath(name).toStdString(); }
  QString name(const char* n) const { return dir.filePath(n); }

  QTemporaryDir dir;
  PtyBoards boards;
};

TEST_F(BoardCommands, ProbeFindsTheBoardOrFails) {
  boards.add(blank_table());
  EXPECT_EQ(run({"probe"}), 0);
  // The port named here is a file in the empty temporary folder that does not exist, so no board
  // can answer and the command returns 1.
  EXPECT_EQ(run_board_command({"probe", "--port", name("nothing-here")}), 1);
}

// A relative path names a file under the current folder, never a device under /dev.
TEST_F(BoardCommands, RelativePortPathsFromTheOptionAndTheEnvironment) {
  boards.add(blank_table());
  ASSERT_TRUE(std::filesystem::create_directory(file("work")));
  std::filesystem::create_symlink(boards.devices().at(0), file("work/board"));
  const std::filesystem::path was = std::filesystem::current_path();
  // Relative names such as "work/board" now resolve inside the temporary folder; the old current
  // folder is put back before the frame count is checked.
  std::filesystem::current_path(dir.path().toStdString());

  EXPECT_EQ(run_board_command({"probe", "--port", "work/board"}), 0);
  ::setenv("KTX37_PORTS", "work/board", 1);
  EXPECT_EQ(run_board_command({"probe"}), 0);
  ::unsetenv("KTX37_PORTS");

  std::filesystem::current_path(was);
  // Both probes, one by --port and one by KTX37_PORTS, reach the same board through the symlink,
  // so it answered two frames.
  EXPECT_EQ(boards[0].frames_answered(), 2);
}

TEST_F(BoardCommands, ReadSavesATableFileWithTheBandOfThePager) {
  boards.add(start_tbl());
  ASSERT_EQ(run({"read", name("pager.tbl")}), 0);
  const ReadResult saved = read_table_file(file("pager.tbl"));
  ASSERT_EQ(saved.status, ReadStatus::Ok);
  // A saved table file is 258 bytes; the next test reads its two trailing bytes at offsets 256 and
  // 257.
  EXPECT_EQ(saved.file.size, 258u);
  EXPECT_EQ(saved.file.table, start_tbl());
  const auto band = detect_band(start_tbl());
  ASSERT_TRUE(band.has_value());
  EXPECT_EQ(saved.file.band, band->band);
  EXPECT_EQ(saved.file.mutl, band->mutl);
}

TEST_F(BoardCommands, ReadOfAPagerOfNoBandSavesBandThreeAndRefusesToOverwrite) {
  boards.add(blank_table());
  ASSERT_EQ(run({"read", name("blank.tbl")}), 0);
  EXPECT_EQ(run({"read", name("blank.tbl")}), 1);
  // All three answered frames come from the first read, so 3 is that read's count alone.
  EXPECT_EQ(boards[0].frames_answered(), 3);  // the refused read never reached the board
  const auto bytes = std::filesystem::file_size(file("blank.tbl"));
  EXPECT_EQ(bytes, 258u);
  std::ifstream in(file("blank.tbl"), std::ios::binary);
  std::vector<char> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(static_cast<std::uint8_t>(content[256]), 3);
  EXPECT_EQ(static_cast<std::uint8_t>(content[257]), 1);
}

TEST_F(BoardCommands, WriteThenVerifyAndVerifyAnother) {
  PtyBoard& board = boards.add(blank_table());
  Table wanted = start_tbl();
  // Writing 4242 into capcode slot 0 makes wanted differ from start_tbl, which is why the later
  // verify against start.tbl must return 1.
  put_capcode(wanted, 0, 4242);
  ASSERT_EQ(write_table_file(file("wanted.tbl"), wanted, 3, 1), "");
  EXPECT_EQ(run({"write", name("wanted.tbl")}), 0);
  EXPECT_EQ(board.eeprom(), wanted);

  ASSERT_EQ(write_table_file(file("start.tbl"), start_tbl(), 3, 1), "");
  EXPECT_EQ(run({"verify", name("start.tbl")}), 1);
}

TEST_F(BoardCommands, VerifyNamesWhatDiffers) {
  Table pager = start_tbl();
  put_capcode(pager, 2, 777);
  pager[0x0F] = 0x42;
  boards.add(pager);
  ASSERT_EQ(write_table_file(file("start.tbl"), start_tbl(), 3, 1), "");
  testing::internal::CaptureStdout();
  // Each difference is printed as file value -> board value; capcode slots are named from 1 (slot
  // 2 prints as capcodes.3), and other bytes by their hex offset.
  EXPECT_EQ(run({"verify", name("start.tbl")}), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "capcodes.3.capcode: 1234567 -> 777\n"
            "byte 0x0F: 0x00 -> 0x42\n");

  testing::internal::CaptureStdout();
  ASSERT_EQ(write_table_file(file("pager.tbl"), pager, 3, 1), "");
  // With the board's own table in the file, verify returns 0 and prints nothing.
  EXPECT_EQ(run({"verify", name("pager.tbl")}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(BoardCommands, UsageErrors) {
  // Status 2 is kept for usage errors: a missing file argument, an extra argument or an unknown
  // option; a table file that does not exist is no usage error and gives 1.
  EXPECT_EQ(run_board_command({"read"}), 2);
  EXPECT_EQ(run_board_command({"probe", "extra"}), 2);
  EXPECT_EQ(run_board_command({"verify", "--bogus", "x.tbl"}), 2);
  EXPECT_EQ(run_board_command(QStringList{"write", name("missing.tbl")}), 1);
}

}  // namespace
}  // namespace ktx37::test
