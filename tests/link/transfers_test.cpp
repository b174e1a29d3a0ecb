// The read, write and verify runs with fake ports and a fake clock, well and badly answered.
#include <gtest/gtest.h>

#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

using namespace std::chrono_literals;

// A rig whose board sits on port 1, already selected (as the probe leaves it).
struct BoardRig : LinkRig {
  explicit BoardRig(FakeLine line) { port.attach(1, std::move(line)); }
  explicit BoardRig(std::shared_ptr<SimBoard> b) : board(std::move(b)) { port.attach(1, board_line(board)); }
  std::shared_ptr<SimBoard> board;
};

std::shared_ptr<SimBoard> make_board(const Table& eeprom, BoardBehaviour behaviour = {}) {
  return std::make_shared<SimBoard>(eeprom, behaviour);
}

BoardBehaviour with(void (*set)(BoardBehaviour&)) {
  BoardBehaviour b;
  set(b);
  return b;
}

// Misbehaving boards, shared by the tables of every run.
struct Misbehaviour {
  const char* name;
  FakeLine line;
};

std::vector<Misbehaviour> misbehaving_boards(Micros late_by, int hangup_after) {
  const Table eeprom = patterned_table();
  FakeLine late = board_line(eeprom);
  late.latency = late_by;
  FakeLine hangs_up = board_line(eeprom);
  hangs_up.hangup_after = hangup_after;
  FakeLine absent;
  absent.present = false;
  return {
      {"silent", FakeLine{}},
      {"garbage", fixed_line(Bytes(150, 0x55))},
      {"short garbage", fixed_line(Bytes{1, 2, 3, 4, 5})},
      {"wrong acknowledgement", board_line(eeprom, with([](BoardBehaviour& b) { b.wrong_ack = true; }))},
      {"bad checksum", board_line(eeprom, with([](BoardBehaviour& b) { b.bad_checksum = true; }))},
      {"one byte short", board_line(eeprom, with([](BoardBehaviour& b) { b.short_reply = true; }))},
      {"late", late},
      {"hangs up mid-run", hangs_up},
      {"port does not open", absent},
  };
}

// ---- Read ----------------------------------------------------------------------------------

TEST(ReadRun, TwoChunksOf128LandInPlace) {
  BoardRig rig(make_board(patterned_table()));
  Table tbl = blank_table();
  EXPECT_TRUE(rig.link.eep_readall(tbl, 0, 255));
  EXPECT_EQ(tbl, patterned_table());

  ASSERT_EQ(rig.port.sent().size(), 2u);
  EXPECT_EQ(rig.port.sent()[0].bytes, build_read_req(0, 128));
  EXPECT_EQ(rig.port.sent()[1].bytes, build_read_req(128, 128));
  // Each reply is taken at the end of the first 3 ms wait that finds it complete: request and
  // reply, 18 + 143 bytes, are 167.7 ms on the line.
  EXPECT_EQ(rig.port.sent()[1].at - rig.port.sent()[0].at, 168ms);
  EXPECT_EQ(rig.elapsed(), 2 * 168ms);

  EXPECT_EQ(rig.view.progress_max, 255);
  EXPECT_EQ(rig.view.progress_value, 256);
  EXPECT_EQ(rig.view.colour_, ProgressColour::Read);
  EXPECT_EQ(rig.view.statuses, std::vector<std::string>{kStatusRead});
  EXPECT_TRUE(rig.view.told.empty());
  EXPECT_FALSE(rig.link.comm_err());
  EXPECT_FALSE(rig.port.is_open());
}

TEST(ReadRun, PartOfTheTableReadsOnlyItsEntries) {
  BoardRig rig(make_board(patterned_table()));
  Table tbl = blank_table();
  // 40 bytes: 120 ms of waits hold the 18 + 55 bytes on the line.
  EXPECT_TRUE(rig.link.eep_readall(tbl, 100, 139));
  for (int i = 0; i < 256; ++i) EXPECT_EQ(tbl[i], (i >= 100 && i <= 139) ? patterned_table()[i] : 0xFF) << i;
  ASSERT_EQ(rig.port.sent().size(), 1u);
  EXPECT_EQ(rig.port.sent()[0].bytes, build_read_req(100, 40));
  EXPECT_EQ(rig.view.progress_max, 39);
  EXPECT_EQ(rig.view.progress_value, 140);
}

TEST(ReadRun, AReplyThatFitsIntoTheWaitsIsTakenOneThatDoesNotIsNot) {
  // Request 18.75 ms + latency + reply 149 ms against 384 ms of waits.
  for (const auto& [latency, ok] : {std::pair{200ms, true}, std::pair{230ms, false}}) {
    FakeLine line = board_line(patterned_table());
    line.latency = latency;
    BoardRig rig(line);
    Table tbl{};
    EXPECT_EQ(rig.link.eep_readall(tbl, 0, 255), ok) << latency.count();
  }
}

TEST(ReadRun, ABlockPassingItsChecksumButTooShortIsAnError) {
  // 00 00: nothing summed, and the sum 0 matches.
  BoardRig rig(fixed_line(Bytes{0x00, 0x00}));
  Table tbl = blank_table();
  EXPECT_FALSE(rig.link.eep_readall(tbl, 0, 255));
  EXPECT_EQ(tbl, blank_table());
  EXPECT_FALSE(rig.port.is_open());
}

TEST(ReadRun, MisbehavingBoards) {
  struct Expect {
    bool port_open;  // left open only after a reply that fails its checksum
    std::size_t requests;
  };
  const std::map<std::string, Expect> expected = {
      {"silent", {false, 1}},
      {"garbage", {true, 1}},
      {"short garbage", {true, 1}},
      {"bad checksum", {true, 1}},
      {"one byte short", {true, 1}},
      {"late", {true, 1}},
      {"hangs up mid-run", {false, 1}},  // the first answer is lost with the line
      {"port does not open", {false, 0}},
  };
  for (const Misbehaviour& m : misbehaving_boards(300ms, 1)) {
    SCOPED_TRACE(m.name);
    BoardRig rig(m.line);
    Table tbl = blank_table();
    const bool ok = rig.link.eep_readall(tbl, 0, 255);
    const auto it = expected.find(m.name);
    if (it == expected.end()) {  // not a fault for a read
      EXPECT_TRUE(ok);
      continue;
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rig.link.comm_err());
    EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgReadError});
    EXPECT_EQ(rig.port.is_open(), it->second.port_open);
    EXPECT_EQ(rig.port.sent().size(), it->second.requests);
    EXPECT_EQ(tbl, blank_table());
  }
}

TEST(ReadRun, FailureInTheSecondChunkKeepsTheFirst) {
  auto board = make_board(patterned_table());
  FakeLine line = board_line(board);
  int requests = 0;
  line.respond = [board, &requests](const Bytes& request) {
    Bytes reply = board->answer(request);
    if (++requests == 2) reply.back() ^= 1;
    return reply;
  };
  BoardRig rig(line);
  Table tbl = blank_table();
  EXPECT_FALSE(rig.link.eep_readall(tbl, 0, 255));
  // Chunk by chunk, as the run stores them: the caller decides what to keep.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(tbl[i], i < 128 ? patterned_table()[i] : 0xFF) << i;
  EXPECT_TRUE(rig.port.is_open());
}

// ---- Read at line speed --------------------------------------------------------------------

// An eeprom whose read replies' first `bytes` bytes pass the checksum as a block of their own:
// a piece of a reply that looks like a whole frame.
Table with_frame_like_start(std::size_t bytes) {
  Table eeprom = patterned_table();
  for (int strt = 0; strt < kTableSize; strt += kReadChunk) {
    const Bytes reply = SimBoard(eeprom).answer(build_read_req(strt, kReadChunk));
    const std::uint16_t sum = frame_sum(std::span<const std::uint8_t>(reply).first(bytes));
    const std::size_t hi = static_cast<std::size_t>(strt) + bytes - 2 - kPayloadOffset;
    eeprom[hi] = static_cast<std::uint8_t>(sum / 256);
    eeprom[hi + 1] = static_cast<std::uint8_t>(sum % 256);
  }
  return eeprom;
}

// The first chunk's reply with one stray byte ahead of it.
Bytes after_a_stray_byte(const Table& eeprom) {
  Bytes reply = SimBoard(eeprom).answer(build_read_req(0, kReadChunk));
  reply.insert(reply.begin(), 0x00);
  return reply;
}

// An eeprom whose first reply, read one byte late, passes the checksum over the reply's size:
// data bytes are raised one step at a time until the shifted start passes.
Table with_shifted_start_passing() {
  Table eeprom{};
  eeprom[kReadChunk - 1] = 100;  // the shifted checksum's high byte
  const auto passes = [&] {
    const Bytes shifted = after_a_stray_byte(eeprom);
    return reply_sum_ok(std::span<const std::uint8_t>(shifted).first(read_reply_size(kReadChunk)));
  };
  for (int i = 0; i < kReadChunk - 1 && !passes(); ++i) {
    while (eeprom[i] < 0xFF && !passes()) ++eeprom[i];
  }
  return eeprom;
}

// Every reply as the board makes it, changed by `change`.
FakeLine changed_replies(const Table& eeprom, std::function<void(Bytes&)> change) {
  auto board = make_board(eeprom);
  FakeLine line = board_line(board);
  line.respond = [board, change](const Bytes& request) {
    Bytes reply = board->answer(request);
    change(reply);
    return reply;
  };
  return line;
}

void append_extra_bytes(Bytes& reply) { reply.insert(reply.end(), 5, 0x55); }

// A reply is taken at the end of the first 3 ms wait that finds all its bytes there, beginning
// as the reply of its request and passing its checksum, and the next request follows at once. Until then the run waits;
// a reply not taken by the end of the 128 waits is tested as one block with whatever came with it, as when every chunk
// waited its whole pace.
TEST(ReadRun, EachReplyIsTakenAsSoonAsItIsCompleteAndChecked) {
  const Table eeprom = patterned_table();
  const auto burst = [&](Micros after, const Table& t) {
    FakeLine line = board_line(t);
    line.burst_after = after;
    return line;
  };
  const auto in_two = [&](Micros second_after, const Table& t) {
    FakeLine line = board_line(t);
    line.pieces = {{100, 50ms}, {0, second_after}};
    return line;
  };
  FakeLine longer = changed_replies(eeprom, [](Bytes& reply) {
    reply.back() ^= 1;  // the reply's own checksum fails; that of the longer block passes
    reply.insert(reply.end(), {0, 0});
    seal_frame(reply);
  });
  FakeLine extra = changed_replies(eeprom, append_extra_bytes);
  extra.burst_after = 100ms;

  struct Case {
    const char* name;
    FakeLine line;
    Table eeprom;
    std::optional<Micros> taken_at;  // from each request; unset: the run fails at the first
    bool port_open = false;          // after a failure
  };
  const Table frame_like = with_frame_like_start(100);
  for (const int strt : {0, 128}) {
    const Bytes reply = SimBoard(frame_like).answer(build_read_req(strt, kReadChunk));
    ASSERT_TRUE(reply_sum_ok(std::span<const std::uint8_t>(reply).first(100)));
  }
  const Table shifted_passing = with_shifted_start_passing();
  {
    const Bytes shifted = after_a_stray_byte(shifted_passing);
    ASSERT_TRUE(reply_sum_ok(std::span<const std::uint8_t>(shifted).first(read_reply_size(kReadChunk))));
  }
  FakeLine stray = changed_replies(shifted_passing, [](Bytes& reply) { reply.insert(reply.begin(), 0x00); });
  const Case cases[] = {
      {"on the line", board_line(eeprom), eeprom, 168ms},
      {"in one block mid-pace", burst(100ms, eeprom), eeprom, 102ms},
      {"in two pieces", in_two(300ms, eeprom), eeprom, 300ms},
      {"in two pieces, the first passing a checksum of its own", in_two(300ms, frame_like), frame_like, 300ms},
      {"complete just before the end of the pace", burst(383500us, eeprom), eeprom, 384ms},
      {"complete at the end of the pace", burst(384ms, eeprom), eeprom, 384ms},
      {"complete just after the end of the pace", in_two(384500us, eeprom), eeprom, std::nullopt, true},
      {"longer, passing its checksum only as a whole", longer, eeprom, 384ms},
      {"with extra bytes after it in one block", extra, eeprom, 102ms},
      {"after a stray byte, its shifted start passing the checksum", stray, shifted_passing, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardRig rig(c.line);
    Table tbl = blank_table();
    const bool ok = rig.link.eep_readall(tbl, 0, 255);
    EXPECT_EQ(ok, c.taken_at.has_value());
    EXPECT_EQ(rig.link.comm_err(), !ok);
    if (!ok) {
      EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgReadError});
      EXPECT_EQ(rig.port.sent().size(), 1u);
      EXPECT_EQ(rig.elapsed(), 384ms);
      EXPECT_EQ(rig.port.is_open(), c.port_open);
      EXPECT_EQ(tbl, blank_table());
      continue;
    }
    EXPECT_EQ(tbl, c.eeprom);
    ASSERT_EQ(rig.port.sent().size(), 2u);
    EXPECT_EQ(rig.port.sent()[1].at - rig.port.sent()[0].at, *c.taken_at);
    EXPECT_EQ(rig.elapsed(), 2 * *c.taken_at);
    EXPECT_TRUE(rig.view.told.empty());
    EXPECT_FALSE(rig.port.is_open());
  }
}

// The bar moves one step per 3 ms wait and jumps to the chunk's end when the reply is taken
// early: every chunk ends where it ended when each waited its whole pace.
TEST(ReadRun, ProgressEndsEachChunkWhereTheWholePaceEndedIt) {
  struct Case {
    int strt, stp;
    std::vector<int> chunk_starts;
  };
  for (const Case& c : {Case{0, 255, {0, 128}}, Case{100, 139, {100}}}) {
    FakeLine line = board_line(patterned_table());
    line.burst_after = 30ms;  // taken at the tenth wait
    BoardRig rig(line);
    Table tbl{};
    ASSERT_TRUE(rig.link.eep_readall(tbl, c.strt, c.stp));
    std::vector<int> expected = {c.strt};
    for (const int start : c.chunk_starts) {
      for (int step = 1; step <= 10; ++step) expected.push_back(start + step);
      expected.push_back(std::min(start + kReadChunk, c.stp + 1));
    }
    EXPECT_EQ(rig.view.progress_values, expected) << c.strt;
    EXPECT_EQ(rig.view.statuses, std::vector<std::string>{kStatusRead});
  }
}

// Bytes that follow a reply taken early were part of its block when each chunk waited its whole
// pace. Dropped with the reply, or before the next request when they come during a window
// event, they leave the next reply whole; the data checked are kept.
TEST(ReadRun, BytesAfterAnEarlyReplyDoNotSpoilTheNextChunk) {
  struct Case {
    const char* name;
    std::vector<FakeLine::Piece> pieces;
    Micros event_lasts;  // the window event that follows the first reply taken
    Micros next_request;
  };
  const Case cases[] = {
      {"with the reply", {{148, 100ms}}, 0ms, 102ms},
      {"during a window event after it", {{143, 100ms}, {0, 103ms}}, 5ms, 107ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLine line = changed_replies(patterned_table(), append_extra_bytes);
    line.pieces = c.pieces;
    BoardRig rig(line);
    bool held = false;
    rig.pump.on_events = [&] {
      if (held || rig.view.progress_value != kReadChunk) return;
      held = true;
      rig.clock.advance_to(rig.clock.now() + c.event_lasts);
    };
    Table tbl = blank_table();
    EXPECT_TRUE(rig.link.eep_readall(tbl, 0, 255));
    EXPECT_EQ(tbl, patterned_table());
    ASSERT_EQ(rig.port.sent().size(), 2u);
    EXPECT_EQ(rig.port.sent()[1].at - rig.port.sent()[0].at, c.next_request);
    EXPECT_TRUE(rig.view.told.empty());
  }
}

// Dropping what followed an early reply is a port operation: when it fails the run ends as any
// failing port ends it, with the chunks read so far stored.
TEST(ReadRun, APortFailingAfterAnEarlyReplyEndsTheRun) {
  BoardRig rig(make_board(patterned_table()));
  rig.pump.on_events = [&] {
    if (rig.view.progress_value == kReadChunk) rig.port.line(1).present = false;
  };
  Table tbl = blank_table();
  EXPECT_FALSE(rig.link.eep_readall(tbl, 0, 255));
  EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{kMsgReadError});
  EXPECT_EQ(rig.port.sent().size(), 1u);
  EXPECT_FALSE(rig.port.is_open());
  for (int i = 0; i < 256; ++i) EXPECT_EQ(tbl[i], i < 128 ? patterned_table()[i] : 0xFF) << i;
}

// ---- Write ---------------------------------------------------------------------------------

TEST(WriteRun, ThirtyTwoChunksEachAfterThePreviousAcknowledgement) {
  BoardRig rig(make_board(blank_table()));
  const Table tbl = patterned_table();
  EXPECT_TRUE(rig.link.tbl_writeall(tbl, 0, 255));
  EXPECT_EQ(rig.board->eeprom(), tbl);

  const auto& sent = rig.port.sent();
  ASSERT_EQ(sent.size(), 32u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const int strt = static_cast<int>(8 * i);
    EXPECT_EQ(sent[i].bytes, build_wri_req(strt, std::span<const std::uint8_t>(tbl).subspan(strt, 8))) << i;
    EXPECT_EQ(sent[i].bytes.size(), 25u);
    // 24 ms of byte waits, the acknowledgement (25 + 16 bytes on the line), then 10 ms.
    if (i > 0) { EXPECT_GE(sent[i].at - sent[i - 1].at, 52ms) << i; }
  }
  EXPECT_EQ(rig.clock.slept(), 32 * 10ms);
  EXPECT_EQ(rig.view.progress_max, 255);
  EXPECT_EQ(rig.view.progress_value, 256);
  EXPECT_EQ(rig.view.colour_, ProgressColour::Write);
  EXPECT_EQ(rig.view.statuses, std::vector<std::string>{kStatusWrite});
  EXPECT_TRUE(rig.view.told.empty());
  EXPECT_FALSE(rig.link.comm_err());
  EXPECT_FALSE(rig.port.is_open());
}

TEST(WriteRun, MisbehavingBoards) {
  struct Expect {
    bool port_open;  // left open only after a wrong acknowledgement
    std::size_t requests;
    Micros at_least;
  };
  const std::map<std::string, Expect> expected = {
      {"silent", {false, 1, 2024ms}},
      {"garbage", {true, 1, 24ms}},
      {"short garbage", {false, 1, 2024ms}},
      {"wrong acknowledgement", {true, 1, 24ms}},
      {"bad checksum", {true, 1, 24ms}},
      {"one byte short", {false, 1, 2024ms}},
      {"late", {false, 1, 2024ms}},
      {"hangs up mid-run", {false, 3, 3 * 52ms}},
      {"port does not open", {false, 0, 0ms}},
  };
  for (const Misbehaviour& m : misbehaving_boards(2100ms, 3)) {
    SCOPED_TRACE(m.name);
    BoardRig rig(m.line);
    EXPECT_FALSE(rig.link.tbl_writeall(patterned_table(), 0, 255));
    const Expect& e = expected.at(m.name);
    EXPECT_TRUE(rig.link.comm_err());
    EXPECT_TRUE(rig.view.told.empty());  // the caller tells
    EXPECT_EQ(rig.port.is_open(), e.port_open);
    EXPECT_EQ(rig.port.sent().size(), e.requests);
    EXPECT_GE(rig.elapsed(), e.at_least);
    EXPECT_LT(rig.elapsed(), e.at_least + 200ms);
  }
}

TEST(WriteRun, StartsWithCommErrCleared) {
  BoardRig rig(make_board(blank_table()));
  Table tbl{};
  rig.port.line(1).present = false;
  rig.link.eep_readall(tbl, 0, 255);
  ASSERT_TRUE(rig.link.comm_err());
  rig.port.line(1).present = true;
  EXPECT_TRUE(rig.link.tbl_writeall(patterned_table(), 0, 255));
  EXPECT_FALSE(rig.link.comm_err());
}

// ---- Verify --------------------------------------------------------------------------------

TEST(VerifyRun, OutcomeOfTheComparison) {
  Table differs_last = patterned_table();
  differs_last[255] ^= 1;
  for (const auto& [pager, message] :
       {std::pair{patterned_table(), kMsgVerifySuccess}, std::pair{differs_last, kMsgVerifyError}}) {
    BoardRig rig(make_board(pager));
    EXPECT_EQ(rig.link.verify(patterned_table()), message == std::string(kMsgVerifySuccess));
    EXPECT_EQ(rig.view.told_texts(), std::vector<std::string>{message});
    EXPECT_EQ(rig.view.statuses, (std::vector<std::string>{kStatusRead, kStatusVerify}));
    EXPECT_EQ(rig.clock.slept(), 500ms);
    EXPECT_EQ(rig.elapsed(), 2 * 168ms + 500ms);  // the read at line speed, the pause as it was
    EXPECT_EQ(rig.link.comm_err(), message != std::string(kMsgVerifySuccess));
    EXPECT_FALSE(rig.port.is_open());
    EXPECT_EQ(rig.port.sent().size(), 2u);
  }
}

TEST(VerifyRun, MisbehavingBoardsShowReadErrorTwice) {
  for (const Misbehaviour& m : misbehaving_boards(300ms, 1)) {
    SCOPED_TRACE(m.name);
    BoardRig rig(m.line);
    const bool ok = rig.link.verify(patterned_table());
    if (std::string(m.name) == "wrong acknowledgement") {  // reads are not concerned
      EXPECT_TRUE(ok);
      continue;
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rig.link.comm_err());
    EXPECT_EQ(rig.view.told_texts(), (std::vector<std::string>{kMsgReadError, kMsgReadError}));
    EXPECT_EQ(std::count(rig.view.statuses.begin(), rig.view.statuses.end(), kStatusVerify), 0);
    EXPECT_EQ(rig.clock.slept(), 0ms);
  }
}

// ---- Waits ---------------------------------------------------------------------------------

// The probe and acknowledgement waits test the time before the byte count: when a window
// event holds the loop until past the limit, an answer that is complete by then still counts
// as missing; held until the limit itself, it counts as there.
TEST(Waits, TimeIsTestedBeforeTheByteCount) {
  struct Case {
    const char* name;
    bool probe;          // else the first write chunk
    Micros wait_starts;  // from the request: at once for the probe, after 8 x 3 ms for a write
    Micros limit;
    Micros past_limit;
    bool answered;
  };
  const Case cases[] = {
      {"probe held to 200 ms", true, 0ms, 200ms, 0us, true},
      {"probe held past 200 ms", true, 0ms, 200ms, 1us, false},
      {"acknowledgement held to 2000 ms", false, 24ms, 2000ms, 0us, true},
      {"acknowledgement held past 2000 ms", false, 24ms, 2000ms, 1us, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardRig rig(make_board(blank_table()));
    // The first turn of the loop that sees part of the answer is held up.
    bool held = false;
    rig.pump.on_events = [&] {
      const auto waiting = rig.port.waiting();
      if (held || !waiting || *waiting == 0) return;
      held = true;
      rig.clock.advance_to(rig.port.sent().back().at + c.wait_starts + c.limit + c.past_limit);
    };
    const bool ok = c.probe ? rig.link.where_board() : rig.link.tbl_writeall(patterned_table(), 0, 7);
    EXPECT_TRUE(held);
    EXPECT_EQ(ok, c.answered);
  }
}

// A reply that arrives in one block, late in the wait or early, is taken within a millisecond
// of its arrival; one that arrives after the limit is not taken.
TEST(Waits, WakeWhenABurstArrives) {
  struct Case {
    const char* name;
    bool probe;          // else the first write chunk
    Micros wait_starts;  // from the request: at once for the probe, after 8 x 3 ms for a write
    Micros burst_at;     // from the start of the wait
    bool answered;
  };
  const Case cases[] = {
      {"probe reply mid-wait", true, 0ms, 100ms, true},
      {"probe reply 2 ms before the limit", true, 0ms, 198ms, true},
      {"probe reply 5 ms after the limit", true, 0ms, 205ms, false},
      {"acknowledgement mid-wait", false, 24ms, 1000ms, true},
      {"acknowledgement 2 ms before the limit", false, 24ms, 1998ms, true},
      {"acknowledgement 5 ms after the limit", false, 24ms, 2005ms, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLine line = board_line(blank_table());
    line.burst_after = c.wait_starts + c.burst_at;
    BoardRig rig(line);
    const bool ok = c.probe ? rig.link.where_board() : rig.link.tbl_writeall(patterned_table(), 0, 7);
    EXPECT_EQ(ok, c.answered);
    if (ok) {
      // Found at once: the probe ends there; the write after its 10 ms pause.
      const Micros ends = c.wait_starts + c.burst_at + (c.probe ? 0ms : 10ms);
      EXPECT_GE(rig.elapsed(), ends);
      EXPECT_LE(rig.elapsed(), ends + 1ms);
    }
  }
}

TEST(DelayMs, WaitsAtLeastTheTimeLettingEventsRun) {
  LinkRig rig;
  rig.link.delay_ms(3);
  EXPECT_EQ(rig.elapsed(), 3ms);
  EXPECT_GE(rig.pump.calls(), 1);
  rig.link.delay_ms(0);
  EXPECT_EQ(rig.elapsed(), 3ms);
}

}  // namespace
}  // namespace ktx37::test
