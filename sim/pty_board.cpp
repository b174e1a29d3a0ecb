#include "sim/pty_board.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace ktx37 {

namespace {

timespec to_timespec(std::chrono::nanoseconds d) {
  if (d < std::chrono::nanoseconds{0}) d = std::chrono::nanoseconds{0};
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(d);
  return {static_cast<time_t>(secs.count()), static_cast<long>((d - secs).count())};
}

}  // namespace

PtyBoard::PtyBoard(const Table& eeprom, BoardBehaviour behaviour) : board_(eeprom, behaviour) {
  char name[256] = {};
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
  termios raw{};
  tcgetattr(slave_, &raw);
  cfmakeraw(&raw);
  cfsetspeed(&raw, B9600);
  tcsetattr(slave_, TCSANOW, &raw);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // Bytes that nobody reads are lost, as on a line; the board never blocks on them.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe failed");
  device_ = name;
}

PtyBoard::~PtyBoard() {
  stop();
  if (thread_.joinable()) thread_.join();
  hang_up();
  for (int fd : wake_) {
    if (fd >= 0) close(fd);
  }
}

void PtyBoard::start() {
  thread_ = std::thread([this] { serve(); });
}

void PtyBoard::stop() {
  const char byte = 's';
  [[maybe_unused]] const auto written = write(wake_[1], &byte, 1);
}

Table PtyBoard::eeprom() const {
  std::lock_guard lock(mutex_);
  return board_.eeprom();
}

void PtyBoard::put_pager(const Table& eeprom) {
  std::lock_guard lock(mutex_);
  board_.put_pager(eeprom);
}

void PtyBoard::new_pager_each_press(const Table& fresh, std::function<void(const Table&)> taken_off) {
  std::lock_guard lock(mutex_);
  board_.new_pager_each_press(fresh, std::move(taken_off));
}

void PtyBoard::on_quiet(std::function<void()> quiet) {
  std::lock_guard lock(mutex_);
  board_.on_quiet(std::move(quiet));
}

void PtyBoard::hang_up() {
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  master_ = slave_ = -1;
}

bool PtyBoard::sleep_until(TimePoint until, int stop_fd) {
  for (;;) {
    const auto left = until - std::chrono::steady_clock::now();
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {stop_fd, POLLIN, 0}};
    const timespec ts = to_timespec(left);
    const int ready = ppoll(fds, stop_fd >= 0 ? 2 : 1, &ts, nullptr);
    if (ready > 0) return false;
    if (ready == 0 || std::chrono::steady_clock::now() >= until) return true;
  }
}

bool PtyBoard::send_paced(const Bytes& reply, int stop_fd) {
  const TimePoint start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < reply.size(); ++i) {
    // Byte i has crossed the line when its stop bit has.
    if (!sleep_until(start + kLineByteTime * static_cast<long>(i + 1), stop_fd)) return false;
    if (write(master_, &reply[i], 1) < 0 && errno != EAGAIN) return false;
  }
  return true;
}

void PtyBoard::serve(int stop_fd) {
  // A board's UART keeps the line rate to the bit; the default 50 us timer slack would add up
  // over the bytes of a reply.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  FrameSplitter splitter;
  TimePoint line_free = std::chrono::steady_clock::now();  // when the incoming line is idle
  std::vector<std::uint8_t> buffer(512);
  const BoardBehaviour behaviour = board_.behaviour();

  while (master_ >= 0) {
    pollfd fds[3] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}, {stop_fd, POLLIN, 0}};
    if (poll(fds, stop_fd >= 0 ? 3 : 2, -1) < 0) continue;
    if (fds[1].revents || (stop_fd >= 0 && fds[2].revents)) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const ssize_t got = read(master_, buffer.data(), buffer.size());
    if (got <= 0) continue;

    // On a real line each byte takes its time to arrive: a request is complete when its
    // last byte has crossed.
    TimePoint arrival = std::max(line_free, std::chrono::steady_clock::now());
    for (ssize_t i = 0; i < got; ++i) {
      arrival += kLineByteTime;
      const auto request = splitter.push(buffer[static_cast<std::size_t>(i)]);
      if (!request) continue;
      if (!sleep_until(arrival, stop_fd)) return;
      Bytes reply;
      {
        std::lock_guard lock(mutex_);
        reply = board_.answer(*request);
      }
      if (reply.empty()) continue;
      if (behaviour.delay_ms > 0 &&
          !sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(behaviour.delay_ms), stop_fd)) {
        return;
      }
      // Counted before it goes out: whoever has read the whole answer finds it counted.
      const int answer_number = ++answered_;
      if (!send_paced(reply, stop_fd)) return;
      if (answer_number == behaviour.hangup_after) {
        hang_up();
        return;
      }
    }
    line_free = arrival;
  }
}

}  // namespace ktx37
