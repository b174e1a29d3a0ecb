#pragma once
// Test doubles of the board link: a clock that only moves when the run waits, a pump that
// moves it (to the next byte arrival when the run waits for data), ports 1 to 16 with
// scripted boards behind them, and recording views and hosts.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/board_link.h"
#include "link/link_clock.h"
#include "link/pager_host.h"
#include "link/run_view.h"
#include "link/serial_port.h"
#include "sim/sim_board.h"

namespace ktx37::test {

class FakeClock : public Clock {
 public:
  Micros now() override { return now_; }
  void sleep(Micros duration) override {
    now_ += duration;
    slept_ += duration;
  }
  void advance_to(Micros t) { now_ = std::max(now_, t); }
  Micros slept() const { return slept_; }  // time spent in blocking sleeps

 private:
  Micros now_{1'000'000};
  Micros slept_{0};
};

// What sits behind one port number.
struct FakeLine {
  bool present = true;  // false: the port does not open, as a missing device
  // Set: the port does not open, for this reason.
  std::optional<PortOpen> refused;
  // What the port tells of its device; the device defaults to "fakeN" for port N.
  PortDetails details;
  // The board's answer to a request; empty for none. Unset: a silent device.
  std::function<Bytes(const Bytes&)> respond;
  Micros latency{0};      // from the request's arrival to the answer's first byte
  int hangup_after = -1;  // the line is gone once this many answers were sent
  // Set: the whole answer arrives in one block this long after the request was sent, as
  // pseudo-terminals and USB adapters deliver it.
  std::optional<Micros> burst_after;
  // Set: the answer arrives in blocks, each this many bytes this long after the request was
  // sent; the last block brings whatever is left.
  struct Piece {
    std::size_t bytes;
    Micros after;
  };
  std::vector<Piece> pieces;
  // The end of an answer to a run that was stopped, still on its way when the port first opens:
  // it arrives from the open on at the line rate, or in blocks of `stale_block` bytes every
  // 16 ms as a USB adapter hands them over. The board answers a request only after it.
  Bytes stale;
  std::size_t stale_block = 0;
};

// A line with a simulated board on it (the same board logic as the simulator).
FakeLine board_line(std::shared_ptr<SimBoard> board);
FakeLine board_line(const Table& eeprom, BoardBehaviour behaviour = {});
// A line that answers every request with the same bytes.
FakeLine fixed_line(Bytes answer);

struct SentFrame {
  int port;
  Micros at;
  Bytes bytes;
};

// Ports 1 to 16; bytes cross the line at 9600 baud in both directions.
class FakePort : public SerialPort {
 public:
  explicit FakePort(Clock& clock) : clock_(clock) {}

  void attach(int number, FakeLine line) { lines_[number] = std::move(line); }
  FakeLine& line(int number) { return lines_.at(number); }

  void select(int number) override;
  int selected() const override { return selected_; }
  PortOpen open() override;
  bool is_open() const override { return open_; }
  void close() override;
  bool clear() override;
  bool send(const Bytes& block) override;
  std::optional<int> waiting() override;
  std::optional<Bytes> read_all() override;
  PortDetails details(int number) const override;

  // The first byte arrival after `t`, if any is on its way.
  std::optional<Micros> next_arrival_after(Micros t) const;

  const std::vector<SentFrame>& sent() const { return sent_; }
  int opens() const { return opens_; }

 private:
  struct Arrival {
    Micros at;
    std::uint8_t byte;
  };
  FakeLine* current();
  bool usable();

  Clock& clock_;
  std::map<int, FakeLine> lines_;
  std::map<int, int> answers_;     // per port
  std::map<int, Micros> gone_at_;  // ports whose board hung up, and when
  int selected_ = 1;
  bool open_ = false;
  std::vector<Arrival> incoming_;
  std::vector<SentFrame> sent_;
  int opens_ = 0;
};

class FakePump : public EventPump {
 public:
  FakePump(FakeClock& clock, FakePort& port) : clock_(clock), port_(port) {}
  void let_events_run(Micros max_wait, bool wake_on_data) override;
  int calls() const { return calls_; }
  // Runs on every call, as a window event would; time it takes counts against the wait.
  std::function<void()> on_events;

 private:
  FakeClock& clock_;
  FakePort& port_;
  int calls_ = 0;
};

struct Told {
  std::string text;
  MsgIcon icon;
  bool operator==(const Told&) const = default;
};

// The dialog's face: its labels, bar and buttons, and the message boxes shown over it.
class FakeView : public ProgramView, public Messenger {
 public:
  void set_status(const std::string& text) override { statuses.push_back(text); }
  void set_progress_max(int max) override { progress_max = max; }
  void set_progress_value(int value) override {
    progress_value = value;
    progress_values.push_back(value);
  }
  void set_progress_colour(ProgressColour colour) override { colour_ = colour; }
  void tell(const std::string& text, MsgIcon icon, const std::string& more = {}) override {
    told.push_back({text, icon});
    details.push_back(more);
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon icon) override { return answer(text, icon); }
  bool ask_yes_no(const std::string& text, MsgIcon icon) override { return answer(text, icon); }
  bool ask_guarded(const std::string& text, Risk) override {
    told.push_back({text, MsgIcon::Exclamation});
    return false;
  }
  void show_capcode_labels(bool first, bool second) override {
    label1_visible = first;
    label2_visible = second;
  }
  void set_capcode_labels(const std::string& first, const std::string& second) override {
    label_captions.push_back({first, second});
  }
  void show_series_buttons() override { buttons_visible = true; }
  void enable_series_buttons(bool enabled) override { buttons_enabled.push_back(enabled); }

  std::vector<std::string> told_texts() const;

  std::vector<std::string> statuses;
  int progress_max = 256;
  int progress_value = -1;
  std::vector<int> progress_values;  // every value set, in order
  std::optional<ProgressColour> colour_;
  std::vector<Told> told;
  std::vector<std::string> details;  // of each message told
  bool label1_visible = false;
  bool label2_visible = false;
  bool buttons_visible = false;
  std::vector<std::pair<std::string, std::string>> label_captions;
  std::vector<bool> buttons_enabled;

 private:
  bool answer(const std::string& text, MsgIcon icon) {
    told.push_back({text, icon});
    return true;
  }
};

class FakeHost : public PagerHost {
 public:
  explicit FakeHost(const Table& tbl);
  Table& working_table() override { return table; }
  bool write_mode() const override { return write; }
  bool auto_inc1() const override { return inc1; }
  bool auto_inc2() const override { return inc2; }
  int add_val() const override { return step; }
  std::string capcode_text(int slot) const override { return boxes[static_cast<std::size_t>(slot)]; }
  void set_capcode_text(int slot, const std::string& text) override { boxes[static_cast<std::size_t>(slot)] = text; }
  void take_read_table(const Table& tbl) override {
    table = tbl;
    ++reads_taken;
  }

  Table table;
  bool write = true;
  bool inc1 = false;
  bool inc2 = false;
  int step = 8;
  std::array<std::string, 4> boxes;
  int reads_taken = 0;
};

// The clock, ports, pump and view of one dialog, and the board link over them.
struct LinkRig {
  LinkRig() : start(clock.now()) {}
  Micros elapsed() { return clock.now() - start; }

  FakeClock clock;
  FakePort port{clock};
  FakePump pump{clock, port};
  FakeView view;
  BoardLink link{port, clock, pump, view, view};
  Micros start;
};

// A table whose every byte differs from its neighbours: byte i holds (i * 7 + 3) mod 256.
Table patterned_table();
Table blank_table();

}  // namespace ktx37::test
