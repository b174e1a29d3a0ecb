#pragma once
// The serial port of Unix systems, on QSerialPort: port number n is the n-th device of a list
// fixed when the port is made, at 9600 baud, 8N1, no flow control. (Windows has its own.)

#include <QSerialPort>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "link/qt/port_details.h"
#include "link/serial_port.h"

namespace ktx37 {

class QtSerialPort : public SystemSerialPort {
 public:
  explicit QtSerialPort(std::vector<std::string> devices);

  void select(int number) override;
  int selected() const override { return number_; }
  PortOpen open() override;
  bool is_open() const override { return port_.isOpen(); }
  void close() override;
  bool clear() override;
  bool send(const Bytes& block) override;
  std::optional<int> waiting() override;
  std::optional<Bytes> read_all() override;
  PortDetails details(int number) const override;

  // The device of the selected port number; empty when it has none.
  std::string device() const override;
  void wait_for_data(Micros max_wait) override;

 private:
  bool failed() const;
  // Moves what the system has received into the port's buffer, without waiting.
  void take_received();

  // Why the last open failed, in the link's terms.
  PortOpen open_failure() const;

  std::vector<std::string> devices_;
  int number_ = 1;
  QSerialPort port_;
  qint64 seen_ = 0;       // bytes in the buffer when waiting() last counted them
  bool hung_up_ = false;  // the system reported the device gone, with nothing left to read
  SystemPortInfo system_ports_;
};

}  // namespace ktx37
