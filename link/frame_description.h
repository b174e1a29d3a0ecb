#pragma once
// What a block on the line is, in words, for the line trace: which of the protocol's frames it
// holds and what that frame says ("read request address 0x80 count 128", "read reply address
// 0x80 count 128, checksum ok", "wrong write acknowledgement").

#include <cstdint>
#include <span>
#include <string>

namespace ktx37 {

// Discarded: received, then thrown away unread when the link cleared the port.
enum class LineDirection { Sent, Received, Discarded };

// Empty when the block holds no frame and was not discarded. `request` is the block sent last on
// the port: a read reply takes its address from the read request that it answers.
std::string describe_block(LineDirection direction, std::span<const std::uint8_t> block,
                           std::span<const std::uint8_t> request = {});

// The bytes in hexadecimal, two digits each, separated by spaces: "51 75 69".
std::string hex_bytes(std::span<const std::uint8_t> block);

}  // namespace ktx37
