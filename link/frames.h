#pragma once
// Frames between the computer and the programming board: a 12-byte head ("Quillmarsh", the
// protocol digit "3", the command letter), a length byte, the payload and a 16-bit checksum.

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace ktx37 {

using Bytes = std::vector<std::uint8_t>;

// The line: 9600 baud, 8 data bits, no parity, 1 stop bit. A byte is 10 bits on the line.
inline constexpr int kBaudRate = 9600;
inline constexpr std::chrono::nanoseconds kLineByteTime{(10'000'000'000LL + kBaudRate / 2) / kBaudRate};

// Where the fields of every frame lie.
inline constexpr int kSumStart = 10;                 // the protocol digit: the checksum covers it and what follows
inline constexpr int kLetterOffset = kSumStart + 1;  // the command letter
inline constexpr int kHeadSize = kLetterOffset + 1;
inline constexpr int kLengthOffset = kHeadSize;            // number of payload bytes
inline constexpr int kPayloadOffset = kLengthOffset + 1;   // a read reply's data, a request's address
inline constexpr int kFrameOverhead = kPayloadOffset + 2;  // head, length byte, checksum

inline constexpr std::uint8_t kReadLetter = 'R';   // reads, the probe and their replies
inline constexpr std::uint8_t kWriteLetter = 'S';  // writes and their acknowledgement
inline constexpr std::uint8_t kAckByte = 0x06;     // the payload of the write acknowledgement

inline constexpr int kReadChunk = 128;  // bytes per read request
inline constexpr int kWriteChunk = 8;   // bytes per write request

// Sizes of the frames, requests and replies.
inline constexpr int kReadRequestSize = kFrameOverhead + 3;  // address high, low, count
inline constexpr int kProbeReplySize = kFrameOverhead;       // an empty read reply
inline constexpr int kAckSize = kFrameOverhead + 1;
constexpr int read_reply_size(int count) { return kFrameOverhead + count; }
constexpr int write_request_size(int count) { return kFrameOverhead + 2 + count; }

// The five fixed frames, built once and never changed.
struct FrameTemplates {
  Bytes read_cmd;   // R head and length byte 3: the start of every read request
  Bytes wri_cmd;    // S head: the start of every write request
  Bytes wri_ack;    // the write acknowledgement
  Bytes probe_cmd;  // the probe (an empty read)
  Bytes probe_ack;  // the probe reply
};
const FrameTemplates& frame_templates();

// Sum of the bytes from kSumStart to the third-to-last byte, low 16 bits.
std::uint16_t frame_sum(std::span<const std::uint8_t> frame);

// Stores frame_sum in the last two bytes of the frame, high byte first.
void seal_frame(Bytes& frame);

// The 18-byte read request for `count` bytes from address `strt`.
Bytes build_read_req(int strt, int count);
// The write request of 1 to 8 data bytes for the addresses from `strt` upward.
Bytes build_wri_req(int strt, std::span<const std::uint8_t> data);

// True when the last two bytes of the block are frame_sum of the block, high byte first.
bool reply_sum_ok(std::span<const std::uint8_t> block);
// True when the block begins as the read reply of `count` bytes: the read head and that length byte.
bool starts_as_read_reply(std::span<const std::uint8_t> block, int count);
// True when the block is at least as long as `expected` and begins with it.
bool starts_with_frame(std::span<const std::uint8_t> block, std::span<const std::uint8_t> expected);

}  // namespace ktx37
