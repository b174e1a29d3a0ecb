// The programming dialog's logic: the command run at its start and the series writes.
#include <gtest/gtest.h>

#include "link/program_session.h"
#include "pager/capcode.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

using namespace std::chrono_literals;

// Unlike the command-line tests, this starts from the patterned table, so the rest of the table
// differs from blank.
Table with_capcodes(std::uint32_t first, std::uint32_t second) {
  Table t = patterned_table();
  put_capcode(t, 0, first);
  put_capcode(t, 1, second);
  return t;
}

// A dialog over a board on port 2 (port 1 present but silent).
struct SessionRig : LinkRig {
  // The board is shared so a test can wrap its answers in its own respond. The silent port 1 costs
  // one probe before port 2 is found.
  explicit SessionRig(const Table& pager, const Table& working = patterned_table())
      : board(std::make_shared<SimBoard>(pager)), host(working) {
    port.attach(1, FakeLine{});
    port.attach(2, board_line(board));
  }
  // Counts sent frames whose command letter (byte 11) matches. A frame identical to the probe
  // command is left out, so only transfers count.
  std::size_t frames_with(char letter) const {
    std::size_t n = 0;
    for (const SentFrame& f : port.sent()) n += f.bytes[11] == letter && f.bytes != frame_templates().probe_cmd;
    return n;
  }

  // Members start in declaration order, so the session is built last, over the base's link and
  // view and the host above it.
  std::shared_ptr<SimBoard> board;
  FakeHost host;
  ProgramSession session{link, host, view};
};

// reads_taken counts the tables handed to the window. The statuses show probe, then read.
TEST(Session, ReadHandsTheTableToTheWindow) {
  SessionRig rig(patterned_table(), blank_table());
  EXPECT_EQ(rig.session.start(PagerMode::Read), RunOutcome::Done);
  EXPECT_EQ(rig.host.reads_taken, 1);
  EXPECT_EQ(rig.host.table, patterned_table());
  EXPECT_TRUE(rig.view.told.empty());
  EXPECT_EQ(rig.view.statuses, (std::vector<std::string>{kStatusProbe, kStatusRead}));
}

// The third reply is probe, first chunk, second chunk; spoiling its last byte fails the read. The
// host's table stays blank, so a table is handed over only once every chunk is good.
TEST(Session, ReadFailingInTheSecondChunkLeavesTheWorkingTableAlone) {
  SessionRig rig(patterned_table(), blank_table());
  int requests = 0;
  auto board = rig.board;
  rig.port.line(2).respond = [board, &requests](const Bytes& request) {
    Bytes reply = board->answer(request);
    if (++requests == 3) reply.back() ^= 1;  // probe, first chunk, second chunk
    return reply;
  };
  EXPECT_EQ(rig.session.start(PagerMode::Read), RunOutcome::Failed);
  EXPECT_EQ(rig.host.reads_taken, 0);
  EXPECT_EQ(rig.host.table, blank_table());
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgReadError});
}

// With port 2 gone, every mode ends after the one probe on port 1 and only tells that no board was
// found.
TEST(Session, NoBoardOnlyTellsSo) {
  for (const PagerMode mode : {PagerMode::Read, PagerMode::Write, PagerMode::Verify}) {
    SessionRig rig(patterned_table(), blank_table());
    rig.port.line(2).present = false;
    EXPECT_EQ(rig.session.start(mode), RunOutcome::NoBoard);
    EXPECT_EQ(rig.view.told, (std::vector<Told>{{kMsgNoBoard, MsgIcon::Exclamation}}));
    EXPECT_EQ(rig.host.table, blank_table());
    EXPECT_EQ(rig.port.sent().size(), 1u);  // the probe on port 1
  }
}

// With host.write false the probe still runs and selects port 2. The write is then refused, so no
// 'S' frame is sent and the pager keeps its table.
TEST(Session, WriteInModifyModeIsRefusedAfterTheProbe) {
  SessionRig rig(blank_table());
  rig.host.write = false;
  EXPECT_EQ(rig.session.start(PagerMode::Write), RunOutcome::Refused);
  EXPECT_EQ(rig.view.told, (std::vector<Told>{{kMsgModifyMode, MsgIcon::Exclamation}}));
  EXPECT_EQ(rig.frames_with('S'), 0u);
  EXPECT_EQ(rig.port.selected(), 2);
  EXPECT_EQ(rig.board->eeprom(), blank_table());
}

// A write is followed by a read-back and comparison. With no capcode rise asked for, the series
// buttons and labels stay hidden.
TEST(Session, WriteThenVerify) {
  SessionRig rig(blank_table());
  EXPECT_EQ(rig.session.start(PagerMode::Write), RunOutcome::Done);
  EXPECT_EQ(rig.board->eeprom(), patterned_table());
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgVerifySuccess});
  EXPECT_EQ(rig.view.statuses, (std::vector<std::string>{kStatusProbe, kStatusWrite, kStatusRead, kStatusVerify}));
  EXPECT_FALSE(rig.view.buttons_visible);
  EXPECT_FALSE(rig.view.label1_visible || rig.view.label2_visible);
}

// No 'R' frame follows the failed write, so the verify is skipped.
TEST(Session, FailedWriteIsToldAndNotVerified) {
  SessionRig rig(blank_table());
  BoardBehaviour wrong_ack;
  wrong_ack.wrong_ack = true;
  rig.port.attach(2, board_line(blank_table(), wrong_ack));
  EXPECT_EQ(rig.session.start(PagerMode::Write), RunOutcome::Failed);
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgWriteError});
  EXPECT_EQ(rig.frames_with('R'), 0u);
}

// One bit of data changes in each read reply, and the frame is resealed so the transfer itself is
// accepted. Only the comparison then catches it.
TEST(Session, WriteWhosePagerDoesNotKeepItFailsTheVerify) {
  SessionRig rig(blank_table());
  auto board = rig.board;
  rig.port.line(2).respond = [board](const Bytes& request) {
    Bytes reply = board->answer(request);
    if (request[11] == 'R' && reply.size() > 20) {  // one bit lost in the read-back
      reply[20] ^= 1;
      seal_frame(reply);
    }
    return reply;
  };
  EXPECT_EQ(rig.session.start(PagerMode::Write), RunOutcome::Failed);
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgVerifyError});
}

// Requests with 128 at byte 15 get a spoiled last byte. The test pins that this run tells the read
// error twice.
TEST(Session, WriteWhoseReadBackFailsShowsReadErrorTwice) {
  SessionRig rig(blank_table());
  auto board = rig.board;
  rig.port.line(2).respond = [board](const Bytes& request) {
    Bytes reply = board->answer(request);
    if (request[11] == 'R' && request[15] == 128) reply.back() ^= 1;
    return reply;
  };
  EXPECT_EQ(rig.session.start(PagerMode::Write), RunOutcome::Failed);
  EXPECT_EQ(rig.view.told_texts(), (std::vector<std::string>{kMsgReadError, kMsgReadError}));
}

// Verify compares the board with the host's working table; a mismatch leaves the working table as
// it was.
TEST(Session, VerifyComparesWithTheWorkingTable) {
  SessionRig same(patterned_table());
  EXPECT_EQ(same.session.start(PagerMode::Verify), RunOutcome::Done);
  EXPECT_EQ(same.view.told_texts(), std::vector<std::string>{kMsgVerifySuccess});
  SessionRig other(blank_table());
  EXPECT_EQ(other.session.start(PagerMode::Verify), RunOutcome::Failed);
  EXPECT_EQ(other.view.told_texts(), std::vector<std::string>{kMsgVerifyError});
  EXPECT_EQ(other.host.table, patterned_table());
}

// The 99 set beforehand shows the run resets the bar. The test pins an end value of 256 against a
// maximum of 255.
TEST(Session, ProgressStartsFromZeroAndEndsAt256) {
  SessionRig rig(patterned_table());
  rig.view.progress_value = 99;
  std::vector<int> seen;
  rig.pump.on_events = [&] { seen.push_back(rig.view.progress_value); };
  rig.session.start(PagerMode::Verify);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(rig.view.progress_value, 256);
  EXPECT_EQ(rig.view.progress_max, 255);
}

// The first event-loop turn comes before any status text is shown, with the bar already at 0, in
// every mode.
TEST(Session, FirstTurnOfTheEventLoopShowsTheBarAtZeroBeforeTheProbe) {
  for (const PagerMode mode : {PagerMode::Read, PagerMode::Write, PagerMode::Verify}) {
    SCOPED_TRACE(static_cast<int>(mode));
    SessionRig rig(patterned_table());
    rig.view.progress_value = 99;
    std::optional<std::pair<int, std::size_t>> first;  // progress value, statuses shown
    rig.pump.on_events = [&] {
      if (!first) first = {rig.view.progress_value, rig.view.statuses.size()};
    };
    rig.session.start(mode);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->first, 0);
    EXPECT_EQ(first->second, 0u);
  }
}

// busy() is sampled from inside the event pump, where the run is under way, and is false before
// and after it.
TEST(Session, BusyWhileARunIsInProgress) {
  SessionRig rig(patterned_table());
  bool seen_busy = false;
  rig.pump.on_events = [&] { seen_busy = seen_busy || rig.session.busy(); };
  EXPECT_FALSE(rig.session.busy());
  rig.session.start(PagerMode::Verify);
  EXPECT_TRUE(seen_busy);
  EXPECT_FALSE(rig.session.busy());
}

// ---- Series writing ------------------------------------------------------------------------

TEST(Series, StartWaitsForTheWriteButton) {
  struct Case {
    bool inc1, inc2;
  };
  // Asking to raise either capcode turns a write into series mode. Nothing is written yet, the
  // label of each chosen capcode shows, and the buttons appear.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SessionRig rig(blank_table());
    rig.host.inc1 = c.inc1;
    rig.host.inc2 = c.inc2;
    EXPECT_EQ(rig.session.start(PagerMode::Write), RunOutcome::SeriesWriting);
    EXPECT_EQ(rig.view.label1_visible, c.inc1);
    EXPECT_EQ(rig.view.label2_visible, c.inc2);
    EXPECT_TRUE(rig.view.buttons_visible);
    EXPECT_EQ(rig.frames_with('S'), 0u);
    EXPECT_TRUE(rig.view.told.empty());
  }
}

// Each press writes the current table, then raises capcode 1 by the host's step (8) and capcode 2
// by 1. The boxes show the new values unpadded. Each caption is set before a write: the first from
// the table, padded to seven digits, the second from the boxes. Buttons are disabled and enabled
// again around each write, and a series never reads back.
TEST(Series, EachPressWritesThenIncreasesBothCapcodes) {
  SessionRig rig(blank_table(), with_capcodes(1000, 2000));
  rig.host.inc1 = rig.host.inc2 = true;
  rig.host.step = 8;
  ASSERT_EQ(rig.session.start(PagerMode::Write), RunOutcome::SeriesWriting);

  EXPECT_TRUE(rig.session.series_write());
  EXPECT_EQ(read_capcode(rig.board->eeprom(), 0), 1000u);
  EXPECT_EQ(read_capcode(rig.board->eeprom(), 1), 2000u);
  EXPECT_EQ(rig.host.boxes[0], "1008");
  EXPECT_EQ(rig.host.boxes[1], "2001");
  EXPECT_EQ(read_capcode(rig.host.table, 0), 1008u);
  EXPECT_EQ(read_capcode(rig.host.table, 1), 2001u);

  EXPECT_TRUE(rig.session.series_write());
  EXPECT_EQ(read_capcode(rig.board->eeprom(), 0), 1008u);
  EXPECT_EQ(read_capcode(rig.board->eeprom(), 1), 2001u);
  using Captions = std::pair<std::string, std::string>;
  EXPECT_EQ(rig.view.label_captions, (std::vector<Captions>{{" 1st capcode : 0001000", " 2nd capcode : 0002000"},
                                                            {" 1st capcode : 1008", " 2nd capcode : 2001"}}));
  EXPECT_EQ(rig.view.buttons_enabled, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(rig.frames_with('R'), 0u) << "no verify in a series";
  EXPECT_TRUE(rig.view.told.empty());
}

// With only inc2 set, capcode 1 and its padded box stay as they were, and the step of 8 is not
// used.
TEST(Series, SecondCapcodeAloneStepsByOne) {
  SessionRig rig(blank_table(), with_capcodes(1000, 2000));
  rig.host.inc2 = true;
  rig.host.step = 8;
  ASSERT_EQ(rig.session.start(PagerMode::Write), RunOutcome::SeriesWriting);
  rig.session.series_write();
  EXPECT_EQ(rig.host.boxes[0], "0001000");
  EXPECT_EQ(rig.host.boxes[1], "2001");
}

// Clearing respond silences the board, so the write fails. The capcodes and boxes stay as they
// were, and the buttons are enabled again after the failure.
TEST(Series, FailedWriteIsToldAndKeepsTheCapcodes) {
  SessionRig rig(blank_table(), with_capcodes(1000, 2000));
  rig.host.inc1 = rig.host.inc2 = true;
  ASSERT_EQ(rig.session.start(PagerMode::Write), RunOutcome::SeriesWriting);
  rig.port.line(2).respond = nullptr;  // the pager's board goes quiet
  EXPECT_FALSE(rig.session.series_write());
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgWriteError});
  EXPECT_EQ(read_capcode(rig.host.table, 0), 1000u);
  EXPECT_EQ(rig.host.boxes[1], "0002000");
  EXPECT_EQ(rig.view.buttons_enabled, (std::vector<bool>{false, true}));
}

// A rise goes ahead only if the result stays at or below 2097151. 2097143 + 8 lands exactly on it,
// while 2097144 + 8 = 2097152 is refused with a fixed message and the table unchanged.
TEST(Series, IncreaseStopsAtTheLargestCapcode) {
  struct Case {
    std::uint32_t capcode;
    int step;
    std::optional<std::string> box;  // nullopt: refused
  };
  const Case cases[] = {
      {2097150, 1, "2097151"},
      {2097151, 1, std::nullopt},
      {2097143, 8, "2097151"},
      {2097144, 8, std::nullopt},  // would pass 2097151
  };
  for (const Case& c : cases) {
    SessionRig rig(blank_table(), with_capcodes(c.capcode, 5));
    // Calls the rise directly, without starting a session run.
    rig.session.set_capcode(0, c.step);
    if (c.box) {
      EXPECT_EQ(rig.host.boxes[0], *c.box);
      EXPECT_EQ(read_capcode(rig.host.table, 0), std::stoul(*c.box));
      EXPECT_TRUE(rig.view.told.empty());
    } else {
      EXPECT_EQ(rig.view.told,
                (std::vector<Told>{{"Capcode 1 > 2097151 so can not be increase!", MsgIcon::Exclamation}}));
      EXPECT_EQ(read_capcode(rig.host.table, 0), c.capcode);
    }
  }
}

// Sets the top bit of byte 12 and checks that raising capcode 2 by one leaves that bit set.
TEST(Series, IncreaseKeepsTheEnableBit) {
  Table t = with_capcodes(1000, 2000);
  t[12] |= 0x80;
  SessionRig rig(blank_table(), t);
  rig.session.set_capcode(1, 1);
  EXPECT_EQ(rig.host.table[12] & 0x80, 0x80);
  EXPECT_EQ(read_capcode(rig.host.table, 1), 2001u);
}

}  // namespace
}  // namespace ktx37::test
