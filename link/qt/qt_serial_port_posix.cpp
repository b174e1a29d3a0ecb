#include "link/qt/qt_serial_port_posix.h"

#include <poll.h>
#include <time.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "link/port_names.h"

namespace ktx37 {

namespace {

// What the system reports of the descriptor within the timeout: something to read, a hang-up;
// 0 when nothing.
short port_events(int fd, Micros timeout) {
  pollfd pfd{fd, POLLIN, 0};
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(timeout);
  const timespec ts{static_cast<time_t>(secs.count()),
                    static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(timeout - secs).count())};
  return ppoll(&pfd, 1, &ts, nullptr) > 0 ? pfd.revents : 0;
}

constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;

// Qt's words when no lock-file folder can be written: no other program is involved.
constexpr const char* kLockFileUncreatable = "Permission error while creating lock file";

}  // namespace

QtSerialPort::QtSerialPort(std::vector<std::string> devices) : devices_(std::move(devices)) {}

void QtSerialPort::select(int number) {
  if (port_.isOpen()) port_.close();
  number_ = number;
}

std::string QtSerialPort::device() const {
  if (number_ < 1 || number_ > static_cast<int>(devices_.size())) return {};
  return devices_[static_cast<std::size_t>(number_ - 1)];
}

PortOpen QtSerialPort::open() {
  const std::string path = device();
  if (path.empty()) return {OpenStatus::Missing, "no device for this port number"};
  // Qt reads a name without a leading '/' as a device under /dev: a relative path must not be.
  std::error_code ec;
  port_.setPortName(QString::fromStdString(device_location(path, std::filesystem::current_path(ec))));
  port_.setBaudRate(kBaudRate);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  port_.clearError();
  seen_ = 0;
  hung_up_ = false;
  if (port_.open(QIODevice::ReadWrite)) return {};
  return open_failure();
}

PortOpen QtSerialPort::open_failure() const {
  const QString reason = port_.errorString();
  switch (port_.error()) {
    case QSerialPort::DeviceNotFoundError: return {OpenStatus::Missing, reason.toStdString()};
    case QSerialPort::PermissionError:
      // Qt reports a refused open, a device held exclusively (EBUSY) and another program's
      // lock file all as a permission error; only the system's own refusal is one.
      if (reason == qt_error_string(EACCES) || reason == qt_error_string(EPERM)) {
        return {OpenStatus::Permission, reason.toStdString()};
      }
      if (reason == kLockFileUncreatable) return {OpenStatus::Other, reason.toStdString()};
      return {OpenStatus::Busy, reason.toStdString()};
    default: return {OpenStatus::Other, reason.toStdString()};
  }
}

void QtSerialPort::close() {
  if (port_.isOpen()) port_.close();
}

bool QtSerialPort::failed() const {
  const auto error = port_.error();
  return hung_up_ || (error != QSerialPort::NoError && error != QSerialPort::TimeoutError);
}

bool QtSerialPort::clear() {
  seen_ = 0;
  return port_.isOpen() && port_.clear(QSerialPort::AllDirections) && !failed();
}

bool QtSerialPort::send(const Bytes& block) {
  if (!port_.isOpen() || failed()) return false;
  const auto size = static_cast<qint64>(block.size());
  if (port_.write(reinterpret_cast<const char*>(block.data()), size) != size) return false;
  // Hand the frame to the system now, not on the next turn of the event loop.
  while (port_.bytesToWrite() > 0) {
    if (!port_.flush() && !port_.waitForBytesWritten(100)) return false;
  }
  return !failed();
}

void QtSerialPort::take_received() {
  while (port_.isOpen() && !failed()) {
    const short events = port_events(static_cast<int>(port_.handle()), Micros{0});
    // A device that is gone (unplugged; the far end of a pseudo-terminal closed) is a failure
    // once what it sent before is taken; not every Qt reports it as an error of its own.
    if ((events & kGone) && !(events & POLLIN)) hung_up_ = true;
    if (!(events & POLLIN)) break;
    const qint64 before = port_.bytesAvailable();
    if (!port_.waitForReadyRead(0) || port_.bytesAvailable() == before) {
      hung_up_ = (events & kGone) != 0;
      break;
    }
  }
}

std::optional<int> QtSerialPort::waiting() {
  if (!port_.isOpen()) return std::nullopt;
  take_received();
  if (failed()) return std::nullopt;
  seen_ = port_.bytesAvailable();
  return static_cast<int>(seen_);
}

std::optional<Bytes> QtSerialPort::read_all() {
  if (!port_.isOpen()) return std::nullopt;
  take_received();
  if (failed()) return std::nullopt;
  const QByteArray data = port_.readAll();
  seen_ = 0;
  return Bytes(data.begin(), data.end());
}

void QtSerialPort::wait_for_data(Micros max_wait) {
  if (!port_.isOpen() || failed()) {
    std::this_thread::sleep_for(max_wait);
    return;
  }
  // The event loop may have moved new bytes into the buffer since they were last counted:
  // the system has nothing more to report about them, so do not wait for it.
  if (port_.bytesAvailable() > seen_) return;
  port_events(static_cast<int>(port_.handle()), max_wait);
}

PortDetails QtSerialPort::details(int number) const {
  if (number < 1 || number > static_cast<int>(devices_.size())) return {};
  return system_ports_.describe(devices_[static_cast<std::size_t>(number - 1)]);
}

}  // namespace ktx37
