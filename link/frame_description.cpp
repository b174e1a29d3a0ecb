#include "link/frame_description.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "link/frames.h"

namespace ktx37 {

namespace {

using Block = std::span<const std::uint8_t>;

// The frame at the start of a block, as far as it has arrived.
struct FrameView {
  std::uint8_t letter = 0;
  int length = 0;        // the length byte
  std::size_t size = 0;  // the whole frame's size by its length byte
  Block bytes;           // the frame's bytes in the block
  bool whole() const { return bytes.size() == size; }
};

// Nullopt when the block does not begin with a frame head and a length byte.
std::optional<FrameView> frame_at(Block block) {
  const Bytes& start = frame_templates().read_cmd;  // the signature and protocol digit of every frame
  if (block.size() <= static_cast<std::size_t>(kLengthOffset) ||
      !std::equal(start.begin(), start.begin() + kLetterOffset, block.begin()))
    return std::nullopt;
  FrameView frame;
  frame.letter = block[kLetterOffset];
  if (frame.letter != kReadLetter && frame.letter != kWriteLetter) return std::nullopt;
  frame.length = block[kLengthOffset];
  frame.size = static_cast<std::size_t>(kFrameOverhead + frame.length);
  frame.bytes = block.first(std::min(frame.size, block.size()));
  return frame;
}

std::string hex_number(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
  return text;
}

std::string count_of(std::size_t n, const char* what) { return std::to_string(n) + ' ' + what + (n == 1 ? "" : "s"); }

// A request's address, high byte first, at the start of its payload.
int address_of(Block frame) { return frame[kPayloadOffset] * 256 + frame[kPayloadOffset + 1]; }

struct Asked {
  int address;
  int count;
};

// What a read request asks for; nullopt when the block is no whole read request.
std::optional<Asked> read_request(Block block) {
  if (block.size() != static_cast<std::size_t>(kReadRequestSize) ||
      !starts_with_frame(block, frame_templates().read_cmd))
    return std::nullopt;
  return Asked{address_of(block), block[kPayloadOffset + 2]};
}

std::string request_words(const FrameView& frame) {
  if (!frame.whole()) return {};
  std::string words;
  if (const auto asked = read_request(frame.bytes)) {
    words = asked->count == 0 && asked->address == 0
                ? "probe"
                : "read request address " + hex_number(asked->address) + " count " + std::to_string(asked->count);
  } else if (const int count = frame.length - 2;  // the data after the address
             frame.letter == kWriteLetter && count >= 1 && count <= kWriteChunk) {
    words = "write request address " + hex_number(address_of(frame.bytes)) + " count " + std::to_string(count);
  } else {
    return {};
  }
  if (!reply_sum_ok(frame.bytes)) words += ", checksum fails";
  return words;
}

// A reply that never varies is compared byte for byte, as the link compares it.
std::string fixed_reply_words(const char* name, const FrameView& frame, const Bytes& expected) {
  const bool wrong =
      frame.whole() && !std::equal(frame.bytes.begin(), frame.bytes.end(), expected.begin(), expected.end());
  return (wrong ? "wrong " : "") + std::string(name);
}

std::string reply_words(const FrameView& frame, Block request) {
  const FrameTemplates& templates = frame_templates();
  if (frame.letter == kWriteLetter) return fixed_reply_words("write acknowledgement", frame, templates.wri_ack);
  if (frame.length == 0) return fixed_reply_words("probe answer", frame, templates.probe_ack);
  std::string words = "read reply";
  const auto asked = read_request(request);
  if (asked) words += " address " + hex_number(asked->address);
  words += " count " + std::to_string(frame.length);
  if (asked && asked->count != frame.length) words += " (" + std::to_string(asked->count) + " asked)";
  if (frame.whole()) words += reply_sum_ok(frame.bytes) ? ", checksum ok" : ", checksum fails";
  return words;
}

// What the frame at the start of the block says; empty when it holds none.
std::string frame_words(LineDirection direction, Block block, Block request) {
  const auto frame = frame_at(block);
  if (!frame) return {};
  std::string words = direction == LineDirection::Sent ? request_words(*frame) : reply_words(*frame, request);
  if (words.empty()) return {};
  if (!frame->whole()) words += ", cut short: " + std::to_string(block.size()) + " of " + count_of(frame->size, "byte");
  if (block.size() > frame->size) words += ", then " + count_of(block.size() - frame->size, "more byte");
  return words;
}

}  // namespace

std::string describe_block(LineDirection direction, Block block, Block request) {
  std::string words = frame_words(direction, block, request);
  if (direction != LineDirection::Discarded) return words;
  return words.empty() ? "discarded" : words + ", discarded";
}

std::string hex_bytes(Block block) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(block.size() * 3);
  for (const std::uint8_t byte : block) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace ktx37
