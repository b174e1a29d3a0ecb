// End to end over pseudo-terminals: the real serial port, clock and event pump against the
// simulated board, at the real line speed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "files/table_file.h"
#include "link/qt/port_devices.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "tests/link/pty_rig.h"

namespace ktx37::test {
namespace {

using namespace std::chrono_literals;

// Adds nothing to PtyBoardsTest: each test gets the Qt application made once for the suite and a
// fresh set of boards on their own pseudo-terminals.
class PtyLink : public PtyBoardsTest {};

TEST_F(PtyLink, BoardOnTheThirdOfThreePortsNamedInTheEnvironment) {
  boards.add(blank_table(), silent());
  boards.add(blank_table(), silent());
  boards.add(blank_table());
  ::setenv("KTX37_PORTS", boards.port_list().c_str(), 1);
  // KTX37_PORTS is set only around this call and removed at once, so later tests in the same
  // process see no port list of their own.
  const auto devices = board_port_devices();
  ::unsetenv("KTX37_PORTS");
  EXPECT_EQ(devices, boards.devices());

  PtyDialog dialog(make_qt_link_kit(devices), blank_table());
  EXPECT_TRUE(dialog.link.where_board());
  // Ports are counted from 1 here, so the board on the third device gives 3; in the next test the
  // first device gives 1.
  EXPECT_EQ(dialog.kit.port->selected(), 3);
  EXPECT_FALSE(dialog.kit.port->is_open());
  // Each of the two silent boards uses up the whole 200 ms probe wait, 400 ms in all, and the
  // third board's answer takes more time on top.
  EXPECT_GT(dialog.elapsed(), 400ms + 34ms);
  // The exact waits are the fake clock's business; on a busy machine only a hang shows here.
  EXPECT_LT(dialog.elapsed(), 2s);
  EXPECT_EQ(boards[2].frames_answered(), 1);
  EXPECT_TRUE(dialog.view.told.empty());
}

// The search stops at the first board that answers: the second board is never sent a frame.
TEST_F(PtyLink, FirstOfTwoBoardsIsTaken) {
  boards.add(blank_table());
  boards.add(blank_table());
  PtyDialog dialog(make_qt_link_kit(boards.devices()), blank_table());
  EXPECT_TRUE(dialog.link.where_board());
  EXPECT_EQ(dialog.kit.port->selected(), 1);
  EXPECT_EQ(boards[0].frames_answered(), 1);
  EXPECT_EQ(boards[1].frames_answered(), 0);
}

TEST_F(PtyLink, BoardAnsweringTooLateIsNotFound) {
  BoardBehaviour late;  // well past the 200 ms wait, with room for a busy machine
  late.delay_ms = 500;
  boards.add(blank_table(), late);
  PtyDialog dialog(make_qt_link_kit(boards.devices()), blank_table());
  EXPECT_FALSE(dialog.link.where_board());
  // A board found nowhere leaves exactly one message, the no-board text with an exclamation icon.
  EXPECT_EQ(dialog.view.told, (std::vector<Told>{{kMsgNoBoard, MsgIcon::Exclamation}}));
  EXPECT_GT(dialog.elapsed(), 200ms);
}

// The three dialogs sit in blocks of their own, so each is destroyed before the next is made on
// the same device.
TEST_F(PtyLink, ReadWriteAndVerifyAWholePager) {
  PtyBoard& board = boards.add(patterned_table());
  {
    PtyDialog read(make_qt_link_kit(boards.devices()), blank_table());
    EXPECT_EQ(read.session.start(PagerMode::Read), RunOutcome::Done);
    EXPECT_EQ(read.host.table, patterned_table());
    // Entries 0 to 255 are read, and the bar ends one past the last entry, at 256.
    EXPECT_EQ(read.view.progress_value, 256);
    EXPECT_TRUE(read.view.told.empty());
  }
  Table wanted = patterned_table();
  // The reversed table differs from the pattern, so the write shows in the board's eeprom and the
  // later verify against the pattern must fail.
  std::reverse(wanted.begin(), wanted.end());
  {
    PtyDialog write(make_qt_link_kit(boards.devices()), wanted);
    EXPECT_EQ(write.session.start(PagerMode::Write), RunOutcome::Done);
    // The only message a successful write run leaves is the verify's success.
    EXPECT_EQ(write.view.told_texts(), std::vector<std::string>{kMsgVerifySuccess});
    EXPECT_EQ(board.eeprom(), wanted);
  }
  {
    PtyDialog verify(make_qt_link_kit(boards.devices()), patterned_table());
    EXPECT_EQ(verify.session.start(PagerMode::Verify), RunOutcome::Failed);
    EXPECT_EQ(verify.view.told_texts(), std::vector<std::string>{kMsgVerifyError});
  }
}

TEST_F(PtyLink, SeriesOfThreeWritesWithBothIncreases) {
  PtyBoard& board = boards.add(blank_table());
  Table working = patterned_table();
  put_capcode(working, 0, 1000);
  put_capcode(working, 1, 2000);
  PtyDialog dialog(make_qt_link_kit(boards.devices()), working);
  dialog.host.inc1 = dialog.host.inc2 = true;
  dialog.host.step = 8;
  // With the increases on, a write start does not write at once; it enters series writing, and
  // each series_write call then writes one pager.
  ASSERT_EQ(dialog.session.start(PagerMode::Write), RunOutcome::SeriesWriting);
  for (std::uint32_t press = 0; press < 3; ++press) {
    EXPECT_TRUE(dialog.session.series_write());
    // Capcode 0 grows by the step of 8 and capcode 1 by 1 on each press: press 2 writes 1016 and
    // 2002.
    EXPECT_EQ(read_capcode(board.eeprom(), 0), 1000 + 8 * press);
    EXPECT_EQ(read_capcode(board.eeprom(), 1), 2000 + press);
  }
  // The boxes already hold the values for a fourth press: 1000 + 3 × 8 = 1024 and 2000 + 3 = 2003.
  EXPECT_EQ(dialog.host.boxes[0], "1024");
  EXPECT_EQ(dialog.host.boxes[1], "2003");
  EXPECT_TRUE(dialog.view.told.empty());
}

TEST_F(PtyLink, ReadFailingInTheSecondChunkKeepsTheWorkingTable) {
  BoardBehaviour stops_answering;  // probe and first chunk answered; the second answer never comes
  stops_answering.quiet_after = 2;
  boards.add(patterned_table(), stops_answering);
  PtyDialog dialog(make_qt_link_kit(boards.devices()), blank_table());
  EXPECT_EQ(dialog.session.start(PagerMode::Read), RunOutcome::Failed);
  // The failed read leaves the working table blank and takes nothing, although the first chunk was
  // answered.
  EXPECT_EQ(dialog.host.table, blank_table());
  EXPECT_EQ(dialog.host.reads_taken, 0);
  EXPECT_EQ(dialog.view.told_texts(), std::vector<std::string>{kMsgReadError});
  // The first chunk is taken when its reply is there; the second waits its whole pace.
  EXPECT_GT(dialog.elapsed(), 168ms + 384ms);
}

// hangup_after 4 takes the line away after the probe and three write chunks, in the middle of the
// run.
TEST_F(PtyLink, PortVanishingDuringAWriteEndsTheRun) {
  BoardBehaviour hangs_up;  // the probe and three chunks
  hangs_up.hangup_after = 4;
  boards.add(blank_table(), hangs_up);
  PtyDialog dialog(make_qt_link_kit(boards.devices()), patterned_table());
  EXPECT_EQ(dialog.session.start(PagerMode::Write), RunOutcome::Failed);
  EXPECT_EQ(dialog.view.told_texts(), std::vector<std::string>{kMsgWriteError});
  // The run ends as soon as the port goes, well before the 2 s an acknowledgement wait allows.
  EXPECT_LT(dialog.elapsed(), 1s);
  EXPECT_FALSE(dialog.kit.port->is_open());
}

// Runs the simulator program itself: it starts from a patterned table file, serves through a link
// at a given path and saves its eeprom when terminated.
TEST_F(PtyLink, SimulatorProgramKeepsWhatWasWrittenAndSavesItOnTerm) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString start = dir.filePath("start.bin");
  const QString saved = dir.filePath("saved.tbl");
  {
    QFile file(start);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const Table t = patterned_table();
    file.write(reinterpret_cast<const char*>(t.data()), static_cast<qint64>(t.size()));
  }
  QProcess sim;
  sim.start(KTX37SIM_PATH, {"--table", start, "--save", saved, "--link", dir.filePath("board")});
  // The simulator's first line on stdout is its device; the test waits for it before opening the
  // link.
  ASSERT_TRUE(sim.waitForReadyRead(5000));
  const std::string device = QString::fromLocal8Bit(sim.readLine()).trimmed().toStdString();

  PtyDialog dialog(make_qt_link_kit({dir.filePath("board").toStdString()}), blank_table());
  ASSERT_TRUE(dialog.link.where_board());
  // Entries 0 to 7 make a single 8-byte write chunk.
  EXPECT_TRUE(dialog.link.tbl_writeall(blank_table(), 0, 7));  // one chunk

  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(5000));
  EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sim.exitCode(), 0);
  // Ending on a terminate signal removes the link the simulator made.
  EXPECT_FALSE(QFile::exists(dir.filePath("board")));
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Only the first 256 of the saved 258 bytes are compared with the table below.
  ASSERT_EQ(bytes.size(), 258);
  Table expected = patterned_table();
  // The single chunk wrote the blank table's 0xFF over the first 8 entries; the rest keeps the
  // starting pattern.
  std::fill_n(expected.begin(), 8, 0xFF);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
  EXPECT_FALSE(device.empty());
}

}  // namespace
}  // namespace ktx37::test
