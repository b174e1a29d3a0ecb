#pragma once
// The serial port on Windows, on the system's synchronous serial calls: port number n is the
// n-th device of a list fixed when the port is made (COM1 to COM16 unless told otherwise), at
// 9600 baud, 8N1, no flow control. Reads return at once with what has arrived; the wait for
// bytes counts them every millisecond.

#include <functional>
#include <string>
#include <vector>

#include "link/serial_port.h"

namespace ktx37 {

class WindowsSerialPort : public SystemSerialPort {
 public:
  // `describe` tells what the system knows of a device; without it only the device is known.
  using Describer = std::function<PortDetails(const std::string& device)>;
  explicit WindowsSerialPort(std::vector<std::string> devices, Describer describe = {});
  ~WindowsSerialPort() override;
  WindowsSerialPort(const WindowsSerialPort&) = delete;
  WindowsSerialPort& operator=(const WindowsSerialPort&) = delete;

  void select(int number) override;
  int selected() const override { return number_; }
  std::string device() const override;
  PortOpen open() override;
  bool is_open() const override;
  void close() override;
  bool clear() override;
  bool send(const Bytes& block) override;
  std::optional<int> waiting() override;
  std::optional<Bytes> read_all() override;
  PortDetails details(int number) const override;
  void wait_for_data(Micros max_wait) override;

 private:
  // Bytes received and waiting, as the system counts them; nullopt when the port has failed.
  std::optional<int> received() const;

  std::vector<std::string> devices_;
  Describer describe_;
  int number_ = 1;
  void* handle_;  // the open port's handle, or the system's invalid handle
  int seen_ = 0;  // bytes waiting when waiting() last counted them
};

// What to open for a port's device: a bare name (COM3) is the device of that name
// (\\.\COM3, which also reaches COM10 and above); anything else is used as it stands.
std::string windows_device_path(const std::string& device);

}  // namespace ktx37
