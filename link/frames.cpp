/*
 * Builds and checks the frames of the board protocol. The fixed frames are made once by
 * make_templates and handed out by frame_templates. build_read_req and build_wri_req copy a
 * template, append address, count or data and two zero bytes, and seal_frame overwrites those two
 * bytes with frame_sum. The checks on received blocks use the same sum and templates, so a change
 * to the head or to the sum range changes building and checking alike.
 */
#include "link/frames.h"

#include <algorithm>
#include <string_view>

namespace ktx37 {

namespace {

constexpr std::string_view kSignature = "Quillmarsh";
constexpr std::uint8_t kProtocol = '3';
// Ties the signature length to kSumStart, so the checksum starts exactly at the protocol digit
// that follows the signature.
static_assert(kSignature.size() == kSumStart);

Bytes head(std::uint8_t letter) {
  Bytes h(kSignature.begin(), kSignature.end());
  h.push_back(kProtocol);
  h.push_back(letter);
  return h;
}

Bytes with_tail(Bytes frame, std::initializer_list<std::uint8_t> tail) {
  frame.insert(frame.end(), tail);
  return frame;
}

FrameTemplates make_templates() {
  FrameTemplates t;
  // Length byte 3 counts the address high, address low and count that every read request carries:
  // 12 + 1 = 13 bytes before them.
  t.read_cmd = with_tail(head(kReadLetter), {3});
  t.wri_cmd = head(kWriteLetter);
  // Stored with their checksums, as the board sends and expects them.
  t.wri_ack = with_tail(head(kWriteLetter), {0x01, kAckByte, 0x00, 0x8D});
  t.probe_cmd = with_tail(head(kReadLetter), {0x03, 0x00, 0x00, 0x00, 0x00, 0x88});
  t.probe_ack = with_tail(head(kReadLetter), {0x00, 0x00, 0x85});
  return t;
}

}  // namespace

const FrameTemplates& frame_templates() {
  // Built on the first call; the language makes this initialisation happen once even with several
  // threads.
  static const FrameTemplates templates = make_templates();
  return templates;
}

std::uint16_t frame_sum(std::span<const std::uint8_t> frame) {
  std::uint16_t sum = 0;
  // The bound i + 2 < size leaves out the two checksum bytes, and the sum wraps at 65536; a frame
  // of 12 bytes or fewer sums to 0.
  for (std::size_t i = kSumStart; i + 2 < frame.size(); ++i) sum = static_cast<std::uint16_t>(sum + frame[i]);
  return sum;
}

void seal_frame(Bytes& frame) {
  const std::uint16_t sum = frame_sum(frame);
  // High byte first: a sum of 0x0312 gives 0x03, then 0x12. The frame needs at least two bytes.
  frame[frame.size() - 2] = static_cast<std::uint8_t>(sum / 256);
  frame[frame.size() - 1] = static_cast<std::uint8_t>(sum % 256);
}

Bytes build_read_req(int strt, int count) {
  Bytes req = frame_templates().read_cmd;
  // Address 384 becomes 0x01, 0x80; the count keeps only its low byte; the two zeros hold the
  // place of the checksum, making 13 + 5 = 18 bytes.
  req.insert(req.end(), {static_cast<std::uint8_t>(strt / 256), static_cast<std::uint8_t>(strt % 256),
                         static_cast<std::uint8_t>(count), 0, 0});
  seal_frame(req);
  return req;
}

Bytes build_wri_req(int strt, std::span<const std::uint8_t> data) {
  Bytes req = frame_templates().wri_cmd;
  // The length byte also counts the two address bytes: 8 data bytes give 10 and a frame of 12 + 1
  // + 2 + 8 + 2 = 25 bytes.
  req.insert(req.end(), {static_cast<std::uint8_t>(data.size() + 2), static_cast<std::uint8_t>(strt / 256),
                         static_cast<std::uint8_t>(strt % 256)});
  req.insert(req.end(), data.begin(), data.end());
  req.insert(req.end(), {0, 0});
  seal_frame(req);
  return req;
}

bool reply_sum_ok(std::span<const std::uint8_t> block) {
  // A block shorter than two bytes has no checksum to compare.
  if (block.size() < 2) return false;
  const std::uint16_t sum = frame_sum(block);
  return block[block.size() - 2] == sum / 256 && block[block.size() - 1] == sum % 256;
}

bool starts_as_read_reply(std::span<const std::uint8_t> block, int count) {
  const Bytes& read_head = frame_templates().read_cmd;  // requests and replies share the head
  // Only the first kHeadSize bytes of read_cmd are compared, not its length byte 3, which a reply
  // replaces with its own count.
  return block.size() > static_cast<std::size_t>(kLengthOffset) &&
         std::equal(read_head.begin(), read_head.begin() + kHeadSize, block.begin()) && block[kLengthOffset] == count;
}

bool starts_with_frame(std::span<const std::uint8_t> block, std::span<const std::uint8_t> expected) {
  // The length test comes first, so std::equal never reads past the block.
  return block.size() >= expected.size() && std::equal(expected.begin(), expected.end(), block.begin());
}

}  // namespace ktx37
