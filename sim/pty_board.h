#pragma once
// A simulated board on a pseudo-terminal: the program under test opens the terminal's device
// as its serial port. Both directions are paced at 9600 baud, 8N1 (about 1.04 ms a byte):
// a request counts as received when its last byte would have crossed the line, and the
// answer's bytes are handed over one by one at the line rate.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "sim/sim_board.h"

namespace ktx37 {

class PtyBoard {
 public:
  // Opens the pseudo-terminal in raw mode; throws std::runtime_error when it cannot.
  PtyBoard(const Table& eeprom, BoardBehaviour behaviour);
  ~PtyBoard();
  PtyBoard(const PtyBoard&) = delete;
  PtyBoard& operator=(const PtyBoard&) = delete;

  // The device path of the terminal, e.g. /dev/pts/3.
  const std::string& device() const { return device_; }

  // Serves in a thread of its own until stop() or the hang-up.
  void start();
  // Serves in the calling thread until stop(), the hang-up, or input on `stop_fd`
  // (e.g. a signalfd) when it is not -1.
  void serve(int stop_fd = -1);
  // Ends serving soon; safe from any thread.
  void stop();

  Table eeprom() const;
  // Another pager on the board, holding `eeprom`; safe from any thread.
  void put_pager(const Table& eeprom);
  // SimBoard's new pager for each press and its call when it goes quiet at a write; both are
  // called from the serving thread. Set before serving.
  void new_pager_each_press(const Table& fresh, std::function<void(const Table&)> taken_off);
  void on_quiet(std::function<void()> quiet);
  // Answers begun, the one on the line included.
  int frames_answered() const { return answered_.load(); }

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  // Sleeps until `until`; false when a stop was asked for meanwhile.
  bool sleep_until(TimePoint until, int stop_fd);
  bool send_paced(const Bytes& reply, int stop_fd);
  void hang_up();

  mutable std::mutex mutex_;  // guards board_
  SimBoard board_;
  std::string device_;
  int master_ = -1;
  int slave_ = -1;  // kept open so that the host closing its end is no hang-up
  int wake_[2] = {-1, -1};
  std::atomic<int> answered_{0};
  std::thread thread_;
};

}  // namespace ktx37
