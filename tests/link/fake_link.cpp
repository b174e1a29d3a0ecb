/*
 * A simulated serial line for tests, run on a virtual clock: FakePort keeps lines by number, each
 * FakeLine with a responder, latency, a hang-up count, stale bytes and timing pieces. send asks
 * the selected line's responder and queues each answer byte as an Arrival with the time it will
 * cross the line; waiting, read_all and clear only see arrivals whose time is at or before
 * clock_.now(). FakePump moves its clock forward when the code under test waits, stopping early at
 * the port's next arrival when it wakes on data. board_line puts a SimBoard behind a line, while
 * fixed_line gives the same answer to every request.
 */
#include "tests/link/fake_link.h"

#include <algorithm>
#include <memory>

#include "pager/capcode.h"

namespace ktx37::test {

namespace {
Micros line_time(std::size_t bytes) {
  // Line time grows by kLineByteTime per byte, converted to Micros.
  return std::chrono::duration_cast<Micros>(kLineByteTime * static_cast<long long>(bytes));
}
}  // namespace

FakeLine board_line(const Table& eeprom, BoardBehaviour behaviour) {
  return board_line(std::make_shared<SimBoard>(eeprom, behaviour));
}

FakeLine board_line(std::shared_ptr<SimBoard> board) {
  const BoardBehaviour& behaviour = board->behaviour();
  FakeLine line;
  // The lambda holds the shared board, so its state lasts across requests and as long as the line.
  line.respond = [board](const Bytes& request) { return board->answer(request); };
  line.latency = Micros{std::chrono::milliseconds(behaviour.delay_ms)};
  line.hangup_after = behaviour.hangup_after;
  return line;
}

FakeLine fixed_line(Bytes answer) {
  FakeLine line;
  line.respond = [answer](const Bytes&) { return answer; };
  return line;
}

FakeLine* FakePort::current() {
  const auto it = lines_.find(selected_);
  return it == lines_.end() || !it->second.present ? nullptr : &it->second;
}

bool FakePort::usable() {
  FakeLine* line = current();
  if (!open_ || !line) return false;
  const auto gone = gone_at_.find(selected_);
  // A line that hung up stays usable up to and including the time of its last answer byte; after
  // that, send, read_all, clear and waiting all fail.
  return gone == gone_at_.end() || clock_.now() <= gone->second;
}

void FakePort::select(int number) {
  // Choosing another line closes the port, which drops every queued byte.
  close();
  selected_ = number;
}

PortOpen FakePort::open() {
  const auto it = lines_.find(selected_);
  // A refused line gives its configured result before any other check, even when the port is
  // already open.
  if (it != lines_.end() && it->second.refused) return *it->second.refused;
  if (open_ || !current() || gone_at_.contains(selected_)) return {OpenStatus::Missing, "No such file or directory"};
  open_ = true;
  ++opens_;
  FakeLine& line = *current();
  const Micros now = clock_.now();
  for (std::size_t i = 0; i < line.stale.size(); ++i) {
    // Stale bytes come one per line time, or, with stale_block set, in groups 16 ms apart: with
    // stale_block 4, bytes 0–3 arrive at now+16 ms and bytes 4–7 at now+32 ms.
    const Micros at = line.stale_block
                          ? now + Micros{std::chrono::milliseconds(16)} * static_cast<long>(i / line.stale_block + 1)
                          : now + line_time(i + 1);
    incoming_.push_back({at, line.stale[i]});
  }
  // Cleared so a later open does not replay them.
  line.stale.clear();
  return {};
}

PortDetails FakePort::details(int number) const {
  const auto it = lines_.find(number);
  if (it == lines_.end()) return {};
  PortDetails details = it->second.details;
  if (details.device.empty()) details.device = "fake" + std::to_string(number);
  return details;
}

void FakePort::close() {
  open_ = false;
  incoming_.clear();  // what arrives on a closed port is lost
}

bool FakePort::clear() {
  if (!usable()) return false;
  const Micros now = clock_.now();
  // Only bytes that have already arrived are dropped; bytes still in flight stay queued.
  std::erase_if(incoming_, [now](const Arrival& a) { return a.at <= now; });
  return true;
}

bool FakePort::send(const Bytes& block) {
  if (!usable()) return false;
  const Micros now = clock_.now();
  sent_.push_back({selected_, now, block});
  FakeLine& line = *current();
  if (!line.respond) return true;
  const Bytes answer = line.respond(block);
  if (answer.empty()) return true;
  // The request crosses the line, the board takes its time, then the answer crosses, after
  // whatever the board is still sending.
  Micros start = now + line_time(block.size()) + line.latency;
  // The answer starts no earlier than the last byte still queued, so two answers never interleave.
  for (const Arrival& a : incoming_) start = std::max(start, a.at);
  const auto arrival = [&](std::size_t i) {
    if (line.burst_after) return now + *line.burst_after;
    std::size_t end = 0;
    for (std::size_t p = 0; p < line.pieces.size(); ++p) {
      end += line.pieces[p].bytes;
      // Piece times count from now, not from start: with pieces of 3 bytes after 10 ms and 2 bytes
      // after 30 ms, bytes 0–2 arrive at now+10 ms and byte 3 and any later bytes at now+30 ms.
      if (i < end || p + 1 == line.pieces.size()) return now + line.pieces[p].after;
    }
    return start + line_time(i + 1);
  };
  for (std::size_t i = 0; i < answer.size(); ++i) incoming_.push_back({arrival(i), answer[i]});
  // A board that hangs up does so right after its last answer.
  if (++answers_[selected_] == line.hangup_after) gone_at_[selected_] = incoming_.back().at;
  return true;
}

std::optional<int> FakePort::waiting() {
  if (!usable()) return std::nullopt;
  const Micros now = clock_.now();
  return static_cast<int>(
      std::count_if(incoming_.begin(), incoming_.end(), [now](const Arrival& a) { return a.at <= now; }));
}

std::optional<Bytes> FakePort::read_all() {
  if (!usable()) return std::nullopt;
  const Micros now = clock_.now();
  Bytes block;
  for (const Arrival& a : incoming_) {
    if (a.at <= now) block.push_back(a.byte);
  }
  std::erase_if(incoming_, [now](const Arrival& a) { return a.at <= now; });
  return block;
}

// Only arrivals strictly after t count.
std::optional<Micros> FakePort::next_arrival_after(Micros t) const {
  std::optional<Micros> next;
  for (const Arrival& a : incoming_) {
    if (a.at > t && (!next || a.at < *next)) next = a.at;
  }
  return next;
}

void FakePump::let_events_run(Micros max_wait, bool wake_on_data) {
  ++calls_;
  // Window events that take their time count against the wait.
  const Micros called = clock_.now();
  if (on_events) on_events();
  if (max_wait <= Micros{0}) return;
  Micros target = called + max_wait;
  if (wake_on_data) {
    // With wake_on_data, the wait ends at the first byte arriving after the call, if that is
    // sooner.
    if (const auto next = port_.next_arrival_after(called)) target = std::min(target, *next);
  }
  clock_.advance_to(target);
}

std::vector<std::string> FakeView::told_texts() const {
  std::vector<std::string> texts;
  for (const Told& t : told) texts.push_back(t.text);
  return texts;
}

FakeHost::FakeHost(const Table& tbl) : table(tbl) {
  for (int slot = 0; slot < 4; ++slot)
    boxes[static_cast<std::size_t>(slot)] = ktx37::capcode_text(read_capcode(tbl, slot));
}

Table patterned_table() {
  Table t{};
  // Values wrap to 8 bits: byte 40 holds 40*7+3 = 283, stored as 27.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return t;
}

Table blank_table() {
  Table t;
  t.fill(0xFF);
  return t;
}

}  // namespace ktx37::test
