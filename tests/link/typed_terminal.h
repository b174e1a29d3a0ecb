#pragma once
// A terminal for a program's standard input, on which a test types as an operator would: the
// program finds a terminal there (it may ask), and the lines typed reach it one by one.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ktx37::test {

class TypedTerminal {
 public:
  TypedTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
      throw std::runtime_error("no pseudo-terminal");
    device_ = ::ptsname(master_);
    // Held open, with echo off: what is typed is not sent back to a master nobody reads.
    slave_ = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t{};
    ::tcgetattr(slave_, &t);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(slave_, TCSANOW, &t);
  }
  ~TypedTerminal() {
    ::close(slave_);
    ::close(master_);
  }
  TypedTerminal(const TypedTerminal&) = delete;
  TypedTerminal& operator=(const TypedTerminal&) = delete;

  const std::string& device() const { return device_; }
  void type(std::string_view text) {
    if (::write(master_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      throw std::runtime_error("cannot type");
  }
  // Ctrl+D at the start of a line: the end of the input.
  void end() { type("\x04"); }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string device_;
};

}  // namespace ktx37::test
