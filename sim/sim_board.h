#pragma once
// The programming board as the simulator plays it: it picks request frames out of the
// bytes it receives and answers the probe, read and write requests from its 256-byte pager
// EEPROM, well or badly as asked.

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>

#include "link/frames.h"
#include "table/table.h"

namespace ktx37 {

// How the board misbehaves.
struct BoardBehaviour {
  bool silent = false;        // never answers
  int delay_ms = 0;           // waits this long before each answer
  bool bad_checksum = false;  // every answer ends with a wrong checksum byte
  bool short_reply = false;   // every answer lacks its last byte
  bool wrong_ack = false;     // writes are acknowledged with NAK instead of ACK
  int hangup_after = -1;      // hangs up after answering this many frames (-1: never)
  int quiet_after = -1;       // stays quiet, line still up, after answering this many frames (-1: never)
  int quiet_at_write = -1;    // stays quiet, line still up, from this write request on (from 1; -1: never)
};

// Collects received bytes into whole request frames. Bytes that cannot start a frame head
// are dropped, so the board finds the next frame after garbage.
class FrameSplitter {
 public:
  // Takes one byte; returns the frame that it completes, if any.
  std::optional<Bytes> push(std::uint8_t byte);
  bool empty() const { return pending_.empty(); }

 private:
  void resync();
  Bytes pending_;
};

class SimBoard {
 public:
  explicit SimBoard(const Table& eeprom, BoardBehaviour behaviour = {}) : eeprom_(eeprom), behaviour_(behaviour) {}

  // The answer to one request, shaped by the behaviour; empty when the board stays quiet
  // (a silent board, a request with a wrong checksum, or one it does not know).
  Bytes answer(const Bytes& request);

  const Table& eeprom() const { return eeprom_; }
  const BoardBehaviour& behaviour() const { return behaviour_; }
  // Another pager on the board, holding `eeprom`.
  void put_pager(const Table& eeprom);

  // A new pager for each press, as an operator puts one on after each pager done: once the pager
  // on the board was written and then read back whole, the next probe finds a pager holding
  // `fresh`; `taken_off` gets each pager taken off.
  void new_pager_each_press(const Table& fresh, std::function<void(const Table&)> taken_off);
  // Called when the board goes quiet at a write (BoardBehaviour::quiet_at_write).
  void on_quiet(std::function<void()> quiet) { on_quiet_ = std::move(quiet); }

 private:
  Bytes read_reply(int address, int count);
  Bytes write_ack(int address, const std::uint8_t* data, int count);
  // At a probe: the pager that was written and read back goes off the board for a fresh one.
  void next_pager();

  Table eeprom_;
  BoardBehaviour behaviour_;
  int answered_ = 0;
  int writes_ = 0;  // write requests received
  bool quiet_ = false;
  std::optional<Table> fresh_;
  std::function<void(const Table&)> taken_off_;
  std::function<void()> on_quiet_;
  bool written_ = false;                 // the pager on the board was written
  std::bitset<kTableSize> read_back_{};  // its addresses read since its last write
};

}  // namespace ktx37
