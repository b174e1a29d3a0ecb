// The probe scan over ports 1 to 16, with fake ports and a fake clock.
#include <gtest/gtest.h>

#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

using namespace std::chrono_literals;

Bytes probe_reply_with(std::size_t extra) {
  Bytes reply = frame_templates().probe_ack;
  reply.insert(reply.end(), extra, 0x42);
  return reply;
}

std::vector<int> probed_ports(const FakePort& port) {
  std::vector<int> ports;
  for (const SentFrame& frame : port.sent()) {
    EXPECT_EQ(frame.bytes, frame_templates().probe_cmd);
    ports.push_back(frame.port);
  }
  return ports;
}

TEST(Probe, BoardOnThirdPortAfterTwoSilentOnes) {
  LinkRig rig;
  rig.port.attach(1, FakeLine{});
  rig.port.attach(2, FakeLine{});
  rig.port.attach(3, board_line(blank_table()));

  EXPECT_TRUE(rig.link.where_board());
  EXPECT_EQ(rig.port.selected(), 3);
  EXPECT_FALSE(rig.port.is_open());
  EXPECT_EQ(probed_ports(rig.port), (std::vector<int>{1, 2, 3}));
  // Just over 200 ms per silent port, then the 18 + 15 bytes on the line.
  EXPECT_GT(rig.elapsed(), 400ms + 34ms);
  EXPECT_LT(rig.elapsed(), 400ms + 36ms);
  EXPECT_EQ(rig.view.statuses, (std::vector<std::string>{kStatusProbe}));
  EXPECT_TRUE(rig.view.told.empty());
}

TEST(Probe, FirstOfTwoBoardsIsTaken) {
  LinkRig rig;
  rig.port.attach(2, board_line(blank_table()));
  rig.port.attach(5, board_line(blank_table()));
  EXPECT_TRUE(rig.link.where_board());
  EXPECT_EQ(rig.port.selected(), 2);
  EXPECT_EQ(probed_ports(rig.port), (std::vector<int>{2}));
}

TEST(Probe, NoPortsAtAllTellsAtOnce) {
  LinkRig rig;
  rig.port.attach(17, board_line(blank_table()));  // beyond the scan
  EXPECT_FALSE(rig.link.where_board());
  EXPECT_EQ(rig.view.told, (std::vector<Told>{{kMsgNoBoard, MsgIcon::Exclamation}}));
  EXPECT_TRUE(rig.port.sent().empty());
  EXPECT_LT(rig.elapsed(), 1ms);
}

TEST(Probe, SixteenSilentPortsCostJustOverTwoHundredMsEach) {
  LinkRig rig;
  for (int number = 1; number <= 16; ++number) rig.port.attach(number, FakeLine{});
  EXPECT_FALSE(rig.link.where_board());
  EXPECT_EQ(probed_ports(rig.port).size(), 16u);
  EXPECT_GT(rig.elapsed(), 16 * 200ms);
  EXPECT_LT(rig.elapsed(), 16 * 201ms);
  EXPECT_EQ(rig.view.told.size(), 1u);
}

// What the board on port 1 answers, and whether port 1 counts as the board.
struct ReplyCase {
  const char* name;
  FakeLine line;
  bool found;
};

TEST(Probe, RepliesThatMatchAndRepliesThatDoNot) {
  Bytes one_off = frame_templates().probe_ack;
  one_off[12] = 0x01;
  BoardBehaviour late;
  late.delay_ms = 250;
  BoardBehaviour bad_sum;
  bad_sum.bad_checksum = true;
  BoardBehaviour short_reply;  // 14 bytes when 200 ms have passed
  short_reply.short_reply = true;
  BoardBehaviour wrong_ack;  // concerns writes only
  wrong_ack.wrong_ack = true;
  BoardBehaviour silent;
  silent.silent = true;

  const ReplyCase cases[] = {
      {"exact 15 bytes", fixed_line(probe_reply_with(0)), true},
      {"20 bytes beginning with the reply", fixed_line(probe_reply_with(5)), true},
      {"15 bytes, one differing", fixed_line(one_off), false},
      {"garbage", fixed_line(Bytes(40, 0x55)), false},
      {"short garbage", fixed_line(Bytes{1, 2, 3, 4, 5}), false},
      {"silent board", board_line(blank_table(), silent), false},
      {"bad checksum", board_line(blank_table(), bad_sum), false},
      {"one byte short", board_line(blank_table(), short_reply), false},
      {"answers after 250 ms", board_line(blank_table(), late), false},
      {"wrong write acknowledgement", board_line(blank_table(), wrong_ack), true},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRig rig;
    rig.port.attach(1, c.line);
    EXPECT_EQ(rig.link.where_board(), c.found);
    EXPECT_FALSE(rig.port.is_open());
    if (c.found) {
      EXPECT_EQ(rig.port.selected(), 1);
      EXPECT_TRUE(rig.view.told.empty());
    } else {
      EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgNoBoard});
    }
  }
}

FakeLine refused_line(OpenStatus status, std::string reason) {
  FakeLine line;
  line.refused = PortOpen{status, std::move(reason)};
  return line;
}

TEST(Probe, TheMessageDetailsListEveryPortTriedAndWhatHappened) {
  LinkRig rig;
  FakeLine denied = refused_line(OpenStatus::Permission, "Permission denied");
  denied.details = {"/dev/ttyUSB0", "CP2102 USB to UART", "10c4:ea60", "0001"};
  rig.port.attach(1, denied);
  rig.port.attach(2, refused_line(OpenStatus::Busy, "Permission error while locking the device"));
  FakeLine missing;
  missing.present = false;
  rig.port.attach(3, missing);
  rig.port.attach(4, refused_line(OpenStatus::Other, "Input/output error"));
  rig.port.attach(5, FakeLine{});
  rig.port.attach(6, fixed_line(Bytes(40, 0x55)));
  rig.port.attach(8, FakeLine{});  // port 7 has no device

  EXPECT_FALSE(rig.link.where_board());
  EXPECT_EQ(rig.view.told, (std::vector<Told>{{kMsgNoBoard, MsgIcon::Exclamation}}));
  EXPECT_EQ(
      rig.view.details.at(0),
      "Port  Device        Description         USB        Serial number  Result\n"
      "1     /dev/ttyUSB0  CP2102 USB to UART  10c4:ea60  0001           permission denied\n"
      "2     fake2         -                   -          -              in use by another program\n"
      "3     fake3         -                   -          -              cannot be opened: No such file or directory\n"
      "4     fake4         -                   -          -              cannot be opened: Input/output error\n"
      "5     fake5         -                   -          -              no answer within 200 ms\n"
      "6     fake6         -                   -          -              an answer that is not the board's\n"
      "8     fake8         -                   -          -              no answer within 200 ms\n"
      "Port 1 (/dev/ttyUSB0): on Linux, join the group that owns the device (often dialout): "
      "\"sudo usermod -aG dialout $USER\", then log in again.");
  // Ports that do not open cost no time and see no frame; two silent ones cost their waits.
  // The garbage is not the board's answer: once the line has gone quiet (the rest of its 40
  // bytes, then 20 ms without one) the probe is sent again, costing the probe and 15 bytes
  // on the line once more.
  EXPECT_EQ(probed_ports(rig.port), (std::vector<int>{5, 6, 6, 8}));
  const Micros quiet = std::chrono::duration_cast<Micros>(kLineByteTime * 25) + kQuietGap;
  EXPECT_GT(rig.elapsed(), 2 * 200ms + 2 * 34ms + quiet);
  EXPECT_LT(rig.elapsed(), 2 * 201ms + 2 * 36ms + quiet + 1ms);
}

TEST(Probe, LateBytesOfOnePortDoNotReachTheNext) {
  LinkRig rig;
  BoardBehaviour late;
  late.delay_ms = 250;
  rig.port.attach(1, board_line(blank_table(), late));
  rig.port.attach(2, FakeLine{});
  EXPECT_FALSE(rig.link.where_board());
  EXPECT_EQ(probed_ports(rig.port), (std::vector<int>{1, 2}));
}

TEST(Probe, PortGoneAfterTheProbeFailsTheNextTransfer) {
  LinkRig rig;
  FakeLine line = board_line(blank_table());
  line.hangup_after = 1;
  line.latency = 100ms;
  rig.port.attach(1, line);
  rig.port.attach(2, board_line(blank_table()));
  // Port 1 answers in time and is taken; the hang-up only shows at the next transfer.
  EXPECT_TRUE(rig.link.where_board());
  EXPECT_EQ(rig.port.selected(), 1);
  Table tbl{};
  EXPECT_FALSE(rig.link.eep_readall(tbl, 0, 255));
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgReadError});
}

// A run killed while the board answered its read: the rest of that answer is still on the line
// when the next run opens the port, at the line rate (a serial port) or in blocks (a USB
// adapter). The probe lets it pass and asks again; the read that follows gets the pager whole.
TEST(Probe, WhatAStoppedRunLeftOnTheLineIsLetPass) {
  const Table pager = patterned_table();
  const Bytes read_reply = SimBoard(pager).answer(build_read_req(0, 128));
  ASSERT_EQ(read_reply.size(), static_cast<std::size_t>(read_reply_size(128)));
  const struct {
    const char* what;
    std::size_t bytes_left;
    std::size_t block;
  } cases[] = {
      {"most of a read answer, at the line rate", 120, 0},
      {"a few bytes, at the line rate", 6, 0},
      {"most of a read answer, in USB blocks", 120, 62},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LinkRig rig;
    FakeLine line = board_line(pager);
    line.stale.assign(read_reply.end() - static_cast<std::ptrdiff_t>(c.bytes_left), read_reply.end());
    line.stale_block = c.block;
    rig.port.attach(1, line);
    ASSERT_TRUE(rig.link.where_board());
    EXPECT_EQ(rig.port.selected(), 1);
    Table read{};
    EXPECT_TRUE(rig.link.eep_readall(read, 0, 255));
    EXPECT_EQ(read, pager);
    EXPECT_TRUE(rig.view.told.empty());
  }
}

}  // namespace
}  // namespace ktx37::test
