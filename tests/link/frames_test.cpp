// Board frames: the worked examples byte for byte, and the checks of received blocks.
#include <gtest/gtest.h>

#include <string>

#include "link/frames.h"

namespace ktx37::test {
namespace {

// The ten bytes every frame begins with; the checksum leaves them out.
const std::string kSignature = "Quillmarsh";

// The signature followed by the given bytes.
Bytes framed(std::initializer_list<std::uint8_t> rest) {
  // Expected frames are written as the bytes that follow the signature.
  Bytes b(kSignature.begin(), kSignature.end());
  b.insert(b.end(), rest);
  return b;
}

struct Example {
  const char* name;
  Bytes built;
  Bytes expected;
};

TEST(Frames, WorkedExamplesByteForByte) {
  const Bytes data{0, 1, 2, 3, 4, 5, 6, 7};
  const Bytes ff(8, 0xFF);
  const FrameTemplates& t = frame_templates();
  // Each frame ends in the 16-bit sum of the bytes between the signature and the sum, high byte
  // first. Read 0 x128 gives 0x33+0x52+0x03+0x80 = 0x108, so bytes 0x01 0x08. Write 248 FF gives
  // 0x33+0x53+0x0A+0xF8+8*0xFF = 0x980, so bytes 0x09 0x80.
  const Example examples[] = {
      {"read 0 x128", build_read_req(0, 128), framed({0x33, 0x52, 0x03, 0x00, 0x00, 0x80, 0x01, 0x08})},
      {"read 128 x128", build_read_req(128, 128), framed({0x33, 0x52, 0x03, 0x00, 0x80, 0x80, 0x01, 0x88})},
      {"probe", t.probe_cmd, framed({0x33, 0x52, 0x03, 0x00, 0x00, 0x00, 0x00, 0x88})},
      {"write 8", build_wri_req(8, data), framed({0x33, 0x53, 0x0A, 0x00, 0x08, 0, 1, 2, 3, 4, 5, 6, 7, 0x00, 0xB4})},
      {"write 248 FF", build_wri_req(248, ff),
       framed({0x33, 0x53, 0x0A, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x09, 0x80})},
      {"write ack", t.wri_ack, framed({0x33, 0x53, 0x01, 0x06, 0x00, 0x8D})},
      {"probe reply", t.probe_ack, framed({0x33, 0x52, 0x00, 0x00, 0x85})},
  };
  for (const Example& e : examples) EXPECT_EQ(e.built, e.expected) << e.name;
}

TEST(Frames, TemplatesAndSizes) {
  const FrameTemplates& t = frame_templates();
  // The read template already carries the length byte 3. The write template stops before its
  // length, which varies with the data.
  EXPECT_EQ(t.read_cmd, framed({'3', 'R', 3}));
  EXPECT_EQ(t.wri_cmd, framed({'3', 'S'}));
  // The probe is a read of no bytes from address 0.
  EXPECT_EQ(build_read_req(0, 0), t.probe_cmd);
  // A read request is 18 bytes whatever its address and count. A write request is 17 bytes plus
  // its data; its length byte is 0x0A for 8 data bytes, counting the two address bytes and the
  // data.
  EXPECT_EQ(build_read_req(37, 5).size(), 18u);
  for (std::size_t n = 1; n <= 8; ++n) EXPECT_EQ(build_wri_req(0, Bytes(n, 1)).size(), 17 + n);
}

TEST(Frames, ChecksumSkipsSignatureAndKeepsLow16Bits) {
  Bytes a = build_read_req(128, 128);
  Bytes b = a;
  // Overwriting the whole signature leaves the sum unchanged.
  std::fill(b.begin(), b.begin() + 10, 'x');
  EXPECT_EQ(frame_sum(a), frame_sum(b));
  EXPECT_EQ(frame_sum(a), 0x0188);
  // 300 bytes of 0xFF from offset 10: 76500 wraps to 76500 - 65536.
  Bytes big(10 + 300 + 2, 0xFF);
  // The last two bytes are not summed either, since they are the checksum's own place.
  EXPECT_EQ(frame_sum(big), 76500 - 65536);
}

TEST(Frames, ReplySumUsesTheLastTwoBytesWhateverTheLength) {
  const Bytes good = framed({0x33, 0x52, 0x02, 0xAA, 0xBB, 0x01, 0xEC});  // 0x33+0x52+2+0xAA+0xBB = 0x1EC
  EXPECT_TRUE(reply_sum_ok(good));
  // Head and length are not looked at.
  Bytes odd_head = good;
  odd_head[0] = 'X';
  EXPECT_TRUE(reply_sum_ok(odd_head));
  Bytes wrong_length = framed({0x33, 0x52, 0x07, 0xAA, 0xBB, 0x01, 0xF1});
  // Length 7 with only two data bytes still passes: the sum is checked, the length is not.
  EXPECT_TRUE(reply_sum_ok(wrong_length));
  // One byte early or late: the wrong bytes are taken as the checksum.
  EXPECT_FALSE(reply_sum_ok(Bytes(good.begin(), good.end() - 1)));
  Bytes late = good;
  late.push_back(0x00);
  EXPECT_FALSE(reply_sum_ok(late));
  Bytes broken = good;
  broken.back() ^= 1;
  EXPECT_FALSE(reply_sum_ok(broken));
  EXPECT_FALSE(reply_sum_ok(Bytes{}));
  EXPECT_FALSE(reply_sum_ok(Bytes{0x00}));
}

TEST(Frames, StartsWithFrameComparesOnlyTheExpectedLength) {
  const Bytes& ack = frame_templates().wri_ack;
  Bytes longer = ack;
  longer.insert(longer.end(), {1, 2, 3, 4});
  EXPECT_TRUE(starts_with_frame(ack, ack));
  EXPECT_TRUE(starts_with_frame(longer, ack));
  EXPECT_FALSE(starts_with_frame(Bytes(ack.begin(), ack.end() - 1), ack));
  Bytes one_off = ack;
  // Byte 14 is the high checksum byte of the 16-byte acknowledgement.
  one_off[14] ^= 1;
  EXPECT_FALSE(starts_with_frame(one_off, ack));
  EXPECT_FALSE(starts_with_frame(Bytes{}, ack));
}

}  // namespace
}  // namespace ktx37::test
