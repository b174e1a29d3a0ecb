/*
 * Plays the board's side of the link. FrameSplitter keeps received bytes only while they can still
 * begin a request, and hands back a frame once the count in its length byte has arrived.
 * SimBoard::answer checks each frame, serves reads and writes from the pager EEPROM and then
 * applies the requested faults. Reads and writes feed written_ and read_back_, which decide at a
 * probe whether a fresh pager replaces the finished one.
 */
#include "sim/sim_board.h"

#include <algorithm>

namespace ktx37 {

namespace {

constexpr std::uint8_t kNak = 0x15;

// True while the pending bytes can still begin a frame: "Quillmarsh3", then "R" or "S".
bool could_start_frame(const Bytes& pending) {
  const Bytes& head = frame_templates().wri_cmd;  // the R head differs only in its last byte
  const std::size_t common = std::min<std::size_t>(pending.size(), kLetterOffset);
  if (!std::equal(pending.begin(), pending.begin() + static_cast<long>(common), head.begin())) return false;
  if (pending.size() <= kLetterOffset) return true;
  const std::uint8_t letter = pending[kLetterOffset];
  return letter == kReadLetter || letter == kWriteLetter;
}

}  // namespace

std::optional<Bytes> FrameSplitter::push(std::uint8_t byte) {
  pending_.push_back(byte);
  resync();
  if (pending_.size() <= kLengthOffset) return std::nullopt;
  const std::size_t size = kFrameOverhead + pending_[kLengthOffset];
  if (pending_.size() < size) return std::nullopt;
  Bytes frame = std::move(pending_);
  pending_.clear();
  return frame;
}

// Drops one byte at a time from the front until what is left could still begin a frame, so a frame
// head inside garbage is found.
void FrameSplitter::resync() {
  while (!pending_.empty() && !could_start_frame(pending_)) pending_.erase(pending_.begin());
}

Bytes SimBoard::answer(const Bytes& request) {
  if (behaviour_.silent || request.size() < kFrameOverhead || !reply_sum_ok(request)) return {};
  // quiet_ stays set once a write has made the board quiet; nothing clears it.
  if (quiet_ || (behaviour_.quiet_after >= 0 && answered_ >= behaviour_.quiet_after)) return {};
  const int length = request[kLengthOffset];
  if (length < 3) return {};
  const int address = request[kPayloadOffset] * 256 + request[kPayloadOffset + 1];

  Bytes reply;
  // A read of count 0 is the probe, where a finished pager may be swapped before the reply is
  // built.
  if (request[kLetterOffset] == kReadLetter && length == 3) {
    const int count = request[kPayloadOffset + 2];
    if (count == 0) next_pager();
    reply = read_reply(address, count);
  } else if (request[kLetterOffset] == kWriteLetter) {
    // writes_ starts at 0 and only grows, so the default -1 never matches and the board goes quiet
    // once, at the Nth write.
    if (++writes_ == behaviour_.quiet_at_write) {
      quiet_ = true;
      if (on_quiet_) on_quiet_();
      return {};
    }
    reply = write_ack(address, request.data() + kPayloadOffset + 2, length - 2);
  } else {
    return {};
  }
  if (behaviour_.bad_checksum) reply.back() ^= 0x5A;
  if (behaviour_.short_reply) reply.pop_back();
  ++answered_;
  return reply;
}

void SimBoard::put_pager(const Table& eeprom) {
  eeprom_ = eeprom;
  written_ = false;
  read_back_.reset();
}

void SimBoard::new_pager_each_press(const Table& fresh, std::function<void(const Table&)> taken_off) {
  fresh_ = fresh;
  taken_off_ = std::move(taken_off);
}

void SimBoard::next_pager() {
  // A pager goes off only when every one of its 256 addresses has been read since its last write.
  if (!fresh_ || !written_ || !read_back_.all()) return;
  if (taken_off_) taken_off_(eeprom_);
  put_pager(*fresh_);
}

Bytes SimBoard::read_reply(int address, int count) {
  Bytes reply = frame_templates().read_cmd;
  reply.back() = static_cast<std::uint8_t>(count);
  // Addresses wrap inside the 256-byte EEPROM.
  for (int i = 0; i < count; ++i) {
    // For example, address 254 with count 4 reads 254, 255, 0 and 1.
    const auto at = static_cast<std::size_t>((address + i) % kTableSize);
    reply.push_back(eeprom_[at]);
    read_back_.set(at);
  }
  reply.insert(reply.end(), {0, 0});
  seal_frame(reply);
  return reply;
}

Bytes SimBoard::write_ack(int address, const std::uint8_t* data, int count) {
  for (int i = 0; i < count; ++i) eeprom_[static_cast<std::size_t>((address + i) % kTableSize)] = data[i];
  written_ = true;
  read_back_.reset();
  Bytes ack = frame_templates().wri_ack;
  if (behaviour_.wrong_ack) {
    ack[kPayloadOffset] = kNak;
    seal_frame(ack);
  }
  return ack;
}

}  // namespace ktx37
