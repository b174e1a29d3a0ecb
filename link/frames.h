#pragma once
// Frames between the computer and the programming board: a 12-byte head ("Quillmarsh", the
// protocol digit "3", the command letter), a length byte, the payload and a 16-bit checksum.

#include <cstdint>
#include <span>
#include <vector>

namespace ktx37 {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kHeadSize = 12;
inline constexpr int kFrameOverhead = 15;  // head, length byte, checksum
inline constexpr int kReadChunk = 128;     // bytes per read request
inline constexpr int kWriteChunk = 8;      // bytes per write request

// The five fixed frames, built once and never changed.
struct FrameTemplates {
  Bytes read_cmd;   // R head and length byte 3: the start of every read request
  Bytes wri_cmd;    // S head: the start of every write request
  Bytes wri_ack;    // the write acknowledgement
  Bytes probe_cmd;  // the probe (an empty read)
  Bytes probe_ack;  // the probe reply
};
const FrameTemplates& frame_templates();

// Sum of the bytes from offset 10 to the third-to-last byte, low 16 bits.
std::uint16_t frame_sum(std::span<const std::uint8_t> frame);

// Stores frame_sum in the last two bytes of the frame, high byte first.
void seal_frame(Bytes& frame);

// The 18-byte read request for `count` bytes from address `strt`.
Bytes build_read_req(int strt, int count);
// The write request of 1 to 8 data bytes for the addresses from `strt` upward.
Bytes build_wri_req(int strt, std::span<const std::uint8_t> data);

// True when the last two bytes of the block are frame_sum of the block, high byte first.
bool reply_sum_ok(std::span<const std::uint8_t> block);
// True when the block is at least as long as `expected` and begins with it.
bool starts_with_frame(std::span<const std::uint8_t> block, std::span<const std::uint8_t> expected);

}  // namespace ktx37
