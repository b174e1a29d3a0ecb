#pragma once
// A serial port that hands every block sent and every block received to the command's line
// trace, the bytes that a clear throws away included, and otherwise does exactly what the port
// under it does.

#include <memory>

#include "link/command_trace.h"
#include "link/serial_port.h"

namespace ktx37 {

class TracedPort : public SerialPort {
 public:
  TracedPort(std::unique_ptr<SerialPort> port, CommandTrace& trace) : port_(std::move(port)), trace_(trace) {}

  void select(int number) override { port_->select(number); }
  int selected() const override { return port_->selected(); }
  std::string device() const override { return port_->device(); }
  PortOpen open() override { return port_->open(); }
  bool is_open() const override { return port_->is_open(); }
  void close() override { port_->close(); }
  bool clear() override;
  bool send(const Bytes& block) override;
  std::optional<int> waiting() override { return port_->waiting(); }
  std::optional<Bytes> read_all() override;
  PortDetails details(int number) const override { return port_->details(number); }

 private:
  std::unique_ptr<SerialPort> port_;
  CommandTrace& trace_;
};

}  // namespace ktx37
