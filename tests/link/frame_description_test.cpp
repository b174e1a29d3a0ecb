// What the line trace says of each block: the protocol's frames by name with what they carry,
// replies judged as the link judges them, and nothing for a block that holds no frame.
#include <gtest/gtest.h>

#include <string>

#include "link/frame_description.h"
#include "link/frames.h"
#include "sim/sim_board.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

// Puts b after a copy of a. The cases use it to leave bytes after a whole frame, which the
// description reports as "then N more bytes".
Bytes joined(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Drops the last n bytes so a frame arrives cut short. The 143-byte read reply less one is
// described as "cut short: 142 of 143 bytes". The 16-byte acknowledgement less six leaves only the
// 10-byte signature, which counts as no frame at all.
Bytes without_last(Bytes b, std::size_t n = 1) {
  b.resize(b.size() - n);
  return b;
}

// Toggles the lowest bit of the byte at `at`. One changed bit is enough to break a checksum, a
// signature or an exact match with a template.
Bytes flipped(Bytes b, std::size_t at) {
  b[at] ^= 1;
  return b;
}

// A frame of the given letter and payload with a good checksum.
Bytes frame(std::uint8_t letter, const Bytes& payload) {
  // The write command template without its last byte keeps the signature and the '3' that every
  // frame starts with, and the given letter follows them. The length byte counts the payload, and
  // the two zero bytes hold the checksum's place for seal_frame. With no payload the frame is 15
  // bytes, the size of the probe answer. nak below is 16 bytes like the write acknowledgement, but
  // carries 0x15 where the acknowledgement carries 0x06.
  Bytes f(frame_templates().wri_cmd.begin(), frame_templates().wri_cmd.end() - 1);
  f.push_back(letter);
  f.push_back(static_cast<std::uint8_t>(payload.size()));
  f.insert(f.end(), payload.begin(), payload.end());
  f.insert(f.end(), {0, 0});
  seal_frame(f);
  return f;
}

// A received block is judged against the request sent before it. The same two-byte read reply
// reads "(128 asked)" after a read of 128 and "(0 asked)" after the probe. After a write request
// it has no address at all.
struct Case {
  const char* name;
  LineDirection direction;
  Bytes block;
  Bytes request;  // sent before a received block
  std::string expected;
};

TEST(FrameDescription, EveryFrameByNameAndANonFrameByNothing) {
  const FrameTemplates& t = frame_templates();
  SimBoard board(patterned_table());
  // The board's answer to a read of 128 bytes from 0x80 is 143 bytes: signature, '3', letter,
  // length, 128 data bytes and two checksum bytes.
  const Bytes read_high = build_read_req(0x80, kReadChunk);
  const Bytes reply_high = board.answer(read_high);
  const Bytes eight(8, 0x5A);
  const Bytes nak = frame(kWriteLetter, {0x15});
  constexpr auto kSent = LineDirection::Sent;
  constexpr auto kReceived = LineDirection::Received;
  constexpr auto kDiscarded = LineDirection::Discarded;

  // Each flipped offset hits a chosen byte. 17 is the last checksum byte of the 18-byte request,
  // 14 that of the 15-byte probe answer, 142 that of the 143-byte reply and 15 that of the 16-byte
  // acknowledgement. 20 lies in the reply's data and 0 in the signature. A bad data byte and a bad
  // checksum byte are described alike, since both only make the sum fail.
  const Case cases[] = {
      {"probe", kSent, t.probe_cmd, {}, "probe"},
      {"read request", kSent, read_high, {}, "read request address 0x80 count 128"},
      {"short read request", kSent, build_read_req(0xF8, 8), {}, "read request address 0xF8 count 8"},
      {"write request", kSent, build_wri_req(8, eight), {}, "write request address 0x08 count 8"},
      {"write request of one byte", kSent, build_wri_req(255, Bytes{1}), {}, "write request address 0xFF count 1"},
      {"request with a wrong checksum",
       kSent,
       flipped(read_high, 17),
       {},
       "read request address 0x80 count 128, checksum fails"},
      {"probe answer", kReceived, t.probe_ack, t.probe_cmd, "probe answer"},
      {"probe answer and more", kReceived, joined(t.probe_ack, {1, 2}), t.probe_cmd, "probe answer, then 2 more bytes"},
      {"wrong probe answer", kReceived, flipped(t.probe_ack, 14), t.probe_cmd, "wrong probe answer"},
      {"read reply", kReceived, reply_high, read_high, "read reply address 0x80 count 128, checksum ok"},
      {"read reply failing its checksum", kReceived, flipped(reply_high, 142), read_high,
       "read reply address 0x80 count 128, checksum fails"},
      {"read reply with a wrong data byte", kReceived, flipped(reply_high, 20), read_high,
       "read reply address 0x80 count 128, checksum fails"},
      {"read reply cut short", kReceived, without_last(reply_high), read_high,
       "read reply address 0x80 count 128, cut short: 142 of 143 bytes"},
      {"read reply and one byte more", kReceived, joined(reply_high, {0}), read_high,
       "read reply address 0x80 count 128, checksum ok, then 1 more byte"},
      {"read reply of another count", kReceived, frame(kReadLetter, {1, 2}), read_high,
       "read reply address 0x80 count 2 (128 asked), checksum ok"},
      {"read reply to the probe", kReceived, frame(kReadLetter, {1, 2}), t.probe_cmd,
       "read reply address 0x00 count 2 (0 asked), checksum ok"},
      {"read reply to no read request", kReceived, frame(kReadLetter, {1, 2}), build_wri_req(8, eight),
       "read reply count 2, checksum ok"},
      {"write acknowledgement", kReceived, t.wri_ack, build_wri_req(8, eight), "write acknowledgement"},
      {"NAK for an acknowledgement", kReceived, nak, build_wri_req(8, eight), "wrong write acknowledgement"},
      {"acknowledgement with a wrong checksum", kReceived, flipped(t.wri_ack, 15), {}, "wrong write acknowledgement"},
      {"acknowledgement cut short",
       kReceived,
       without_last(t.wri_ack, 2),
       {},
       "write acknowledgement, cut short: 14 of 16 bytes"},
      {"signature alone", kReceived, without_last(t.wri_ack, 6), {}, ""},
      {"no frame", kReceived, Bytes{'h', 'e', 'l', 'l', 'o'}, {}, ""},
      {"head alone", kReceived, Bytes(t.wri_cmd), {}, ""},
      {"unknown letter", kReceived, frame('X', {}), {}, ""},
      {"wrong signature", kReceived, flipped(t.probe_ack, 0), {}, ""},
      {"a reply sent", kSent, t.probe_ack, {}, ""},
      {"an acknowledgement sent", kSent, t.wri_ack, {}, ""},
      {"nothing", kReceived, {}, {}, ""},
      {"junk discarded", kDiscarded, Bytes{0x55, 0x55}, {}, "discarded"},
      {"read reply discarded", kDiscarded, reply_high, read_high,
       "read reply address 0x80 count 128, checksum ok, discarded"},
      {"the rest of a reply discarded", kDiscarded, Bytes{0x12, 0x34}, read_high, "discarded"},
  };
  // The case name is streamed into each failure, so a wrong row names itself.
  for (const Case& c : cases) EXPECT_EQ(describe_block(c.direction, c.block, c.request), c.expected) << c.name;
}

TEST(FrameDescription, HexBytes) {
  // Bytes print as upper-case two-digit hex with one space between them and none at either end.
  EXPECT_EQ(hex_bytes(Bytes{0x00, 0x0A, 0xFF, 0x51}), "00 0A FF 51");
  EXPECT_EQ(hex_bytes(Bytes{}), "");
}

}  // namespace
}  // namespace ktx37::test
