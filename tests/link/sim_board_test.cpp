// The simulated board: finding frames in a byte stream and answering them.
#include <gtest/gtest.h>

#include "sim/sim_board.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

// Feeds the stream to a FrameSplitter one byte at a time and collects each frame it completes;
// bytes that end no frame add nothing.
std::vector<Bytes> split(const Bytes& stream) {
  FrameSplitter splitter;
  std::vector<Bytes> frames;
  for (const std::uint8_t byte : stream) {
    if (auto frame = splitter.push(byte)) frames.push_back(std::move(*frame));
  }
  return frames;
}

TEST(SimBoard, FindsFramesAfterGarbageAndBackToBack) {
  const Bytes probe = frame_templates().probe_cmd;
  const Bytes write = build_wri_req(8, Bytes{1, 2, 3});
  // A frame head that breaks off; the splitter must drop it and still find the probe that follows.
  Bytes stream{'Q', 'u', 'i', 0x00, 0xFF};  // a broken head
  stream.insert(stream.end(), probe.begin(), probe.end());
  // A head followed by a letter the splitter does not know, which must not swallow the write frame
  // after it.
  stream.insert(stream.end(), {'Q', 'u', 'i', 'l', 'l', 'm', 'a', 'r', 's', 'h', '3', 'X'});  // unknown letter
  stream.insert(stream.end(), write.begin(), write.end());
  EXPECT_EQ(split(stream), (std::vector<Bytes>{probe, write}));
}

TEST(SimBoard, AnswersProbeReadAndWrite) {
  SimBoard board(patterned_table());
  EXPECT_EQ(board.answer(frame_templates().probe_cmd), frame_templates().probe_ack);

  const Bytes reply = board.answer(build_read_req(128, 128));
  // Byte 12 is checked against 128, and the data run from byte 13 up to the last two bytes: 13 +
  // 128 + 2 = 143.
  ASSERT_EQ(reply.size(), 143u);
  EXPECT_TRUE(reply_sum_ok(reply));
  EXPECT_EQ(reply[12], 128);
  EXPECT_TRUE(std::equal(reply.begin() + 13, reply.end() - 2, patterned_table().begin() + 128));

  // An 8-byte write at 248 fills the last eight entries and leaves entry 247 as it was.
  EXPECT_EQ(board.answer(build_wri_req(248, Bytes(8, 0xAB))), frame_templates().wri_ack);
  for (int i = 248; i < 256; ++i) EXPECT_EQ(board.eeprom()[i], 0xAB);
  EXPECT_EQ(board.eeprom()[247], patterned_table()[247]);
}

TEST(SimBoard, IgnoresRequestsWithAWrongChecksum) {
  SimBoard board(blank_table());
  Bytes request = build_wri_req(0, Bytes{1});
  // Flipping one bit of the last byte spoils the request, which is then neither answered nor
  // carried out.
  request.back() ^= 1;
  EXPECT_TRUE(board.answer(request).empty());
  EXPECT_EQ(board.eeprom(), blank_table());
}

TEST(SimBoard, MisbehavesAsAsked) {
  const Bytes write = build_wri_req(0, Bytes{1});
  struct Case {
    const char* name;
    void (*set)(BoardBehaviour&);
    Bytes probe_answer;
    Bytes write_answer;
  };
  Bytes bad_ack = frame_templates().wri_ack;
  bad_ack.back() ^= 0x5A;
  Bytes bad_probe = frame_templates().probe_ack;
  bad_probe.back() ^= 0x5A;
  const Bytes& ack = frame_templates().wri_ack;
  const Bytes& probe_ack = frame_templates().probe_ack;
  Bytes nak = ack;
  // wrong_ack changes byte 13 and recomputes byte 15 as the sum in the comment below, so the reply
  // still passes its checksum; the probe is answered as usual.
  nak[13] = 0x15;
  nak[15] = 0x9C;  // 0x33 + 0x53 + 0x01 + 0x15
  const Case cases[] = {
      {"silent", [](BoardBehaviour& b) { b.silent = true; }, {}, {}},
      {"bad checksum", [](BoardBehaviour& b) { b.bad_checksum = true; }, bad_probe, bad_ack},
      {"short", [](BoardBehaviour& b) { b.short_reply = true; }, Bytes(probe_ack.begin(), probe_ack.end() - 1),
       Bytes(ack.begin(), ack.end() - 1)},
      {"wrong ack", [](BoardBehaviour& b) { b.wrong_ack = true; }, probe_ack, nak},
  };
  // Each case starts a fresh board on the blank table, so no case's behaviour carries over into
  // the next.
  for (const Case& c : cases) {
    BoardBehaviour behaviour;
    c.set(behaviour);
    SimBoard board(blank_table(), behaviour);
    EXPECT_EQ(board.answer(frame_templates().probe_cmd), c.probe_answer) << c.name;
    EXPECT_EQ(board.answer(write), c.write_answer) << c.name;
  }
}

// Writes the whole pager with `value`, 8 bytes a request.
void write_whole(SimBoard& board, std::uint8_t value) {
  for (int address = 0; address < kTableSize; address += kWriteChunk)
    board.answer(build_wri_req(address, Bytes(kWriteChunk, value)));
}

// Requests chunks of kReadChunk from first, the last one cut to what is left of count; a count of
// 0 sends nothing.
void read_from(SimBoard& board, int first, int count) {
  for (int address = first; address < first + count; address += kReadChunk)
    board.answer(build_read_req(address, std::min(kReadChunk, first + count - address)));
}

// A new pager goes on only when a whole pager was written and then read back whole; the old eeprom
// is handed to the callback.
TEST(SimBoard, PutsANewPagerOnAtTheProbeAfterAPagerWasWrittenAndReadBackWhole) {
  const struct {
    const char* what;
    bool written;
    int read_from, read_count;  // what was read after the write
    bool taken_off;
  } cases[] = {
      {"written and read back whole", true, 0, kTableSize, true},
      {"written, read back in part", true, 0, kTableSize - 1, false},
      {"read only", false, 0, kTableSize, false},
      {"written, not read back", true, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimBoard board(blank_table());
    std::vector<Table> off;
    board.new_pager_each_press(patterned_table(), [&](const Table& t) { off.push_back(t); });
    // Each case begins with a whole read, so "read only" differs from a written case only by the
    // missing write.
    read_from(board, 0, kTableSize);  // the press reads the pager first
    if (c.written) write_whole(board, 0xA5);
    read_from(board, c.read_from, c.read_count);
    const Table before = board.eeprom();
    board.answer(frame_templates().probe_cmd);
    EXPECT_EQ(board.eeprom(), c.taken_off ? patterned_table() : before);
    EXPECT_EQ(off, c.taken_off ? std::vector<Table>{before} : std::vector<Table>{});
    // A second probe keeps the new pager until it is written in turn.
    board.answer(frame_templates().probe_cmd);
    EXPECT_EQ(off.size(), c.taken_off ? 1u : 0u);
  }
}

// With quiet_at_write 3, the first two writes are acknowledged and the third is neither answered
// nor carried out.
TEST(SimBoard, GoesQuietAtTheWriteAskedForAndSaysSoOnce) {
  BoardBehaviour behaviour;
  behaviour.quiet_at_write = 3;
  SimBoard board(blank_table(), behaviour);
  int told = 0;
  board.on_quiet([&] { ++told; });
  EXPECT_EQ(board.answer(build_wri_req(0, Bytes{1})), frame_templates().wri_ack);
  EXPECT_EQ(board.answer(build_wri_req(1, Bytes{2})), frame_templates().wri_ack);
  EXPECT_TRUE(board.answer(build_wri_req(2, Bytes{3})).empty());
  EXPECT_EQ(board.eeprom()[2], 0xFF);  // the held write is not done
  // From then on nothing is answered, probes and reads included, and the quiet callback has run
  // once.
  EXPECT_TRUE(board.answer(frame_templates().probe_cmd).empty());
  EXPECT_TRUE(board.answer(build_read_req(0, 8)).empty());
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace ktx37::test
