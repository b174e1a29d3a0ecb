#pragma once
// The serial port of the programming dialog, as the runs use it: port numbers 1 to 16 at
// 9600 baud, 8N1. Every operation reports a failure instead of throwing; a port that cannot
// be opened, vanishes or errors simply fails its next operation.

#include <optional>
#include <string>

#include "link/frames.h"
#include "link/link_clock.h"

namespace ktx37 {

inline constexpr int kPortCount = 16;

// How opening a port went: the operator is told why a port was of no use.
enum class OpenStatus {
  Ok,
  Permission,  // the user may not open the device
  Busy,        // another program holds it
  Missing,     // no such device
  Other,
};

struct PortOpen {
  OpenStatus status = OpenStatus::Ok;
  std::string reason;  // the system's words, for Missing and Other
  explicit operator bool() const { return status == OpenStatus::Ok; }
};

// What is known of the device behind a port number; texts are empty where unknown.
struct PortDetails {
  std::string device;  // empty: the port number has no device
  std::string description;
  std::string usb_id;  // USB vendor:product, four hex digits each
  std::string serial_number;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  virtual void select(int number) = 0;  // 1 to kPortCount
  virtual int selected() const = 0;
  // The system's name of the selected port ("/dev/ttyUSB0", "COM3"); empty when unknown.
  virtual std::string device() const { return {}; }
  virtual PortOpen open() = 0;
  virtual bool is_open() const = 0;
  virtual void close() = 0;
  // Discards whatever waits in the receive and transmit buffers.
  virtual bool clear() = 0;
  virtual bool send(const Bytes& block) = 0;
  // Bytes received and waiting; nullopt when the port is closed or has failed.
  virtual std::optional<int> waiting() = 0;
  // All waiting bytes as one block; nullopt when the port is closed or has failed.
  virtual std::optional<Bytes> read_all() = 0;
  // The device of port `number`, whether selected or not; touches no port.
  virtual PortDetails details(int number) const = 0;
};

// A port of the system, which the real event pump can wait on for bytes.
class SystemSerialPort : public SerialPort {
 public:
  // Waits at most `max_wait` for bytes to arrive or the port to fail, and not at all when
  // bytes arrived since waiting() last counted them; a closed port just sleeps that long.
  virtual void wait_for_data(Micros max_wait) = 0;
};

}  // namespace ktx37
