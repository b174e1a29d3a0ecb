#pragma once
// The serial port on QSerialPort: port number n is the n-th device of a list fixed when
// the port is made, at 9600 baud, 8N1, no flow control.

#include <QList>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "link/serial_port.h"

namespace ktx37 {

class QtSerialPort : public SerialPort {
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
  // Waits at most `max_wait` for bytes to arrive or the port to fail, and not at all when
  // bytes arrived since waiting() last counted them; a closed port just sleeps that long.
  void wait_for_data(std::chrono::microseconds max_wait);

 private:
  bool failed() const;
  // Moves what the system has received into the port's buffer, without waiting.
  void take_received();

  // Why the last open failed, in the link's terms.
  PortOpen open_failure() const;

  std::vector<std::string> devices_;
  int number_ = 1;
  QSerialPort port_;
  qint64 seen_ = 0;                                             // bytes in the buffer when waiting() last counted them
  mutable std::optional<QList<QSerialPortInfo>> system_ports_;  // found once, when first asked
};

}  // namespace ktx37
