/*
 * Drives a serial port through the Win32 communications calls: port number n opens the n-th device
 * of the list given at construction, exclusively, at 9600 baud 8N1, with reads that never block.
 * waiting() stores the count it returns in seen_, and wait_for_data polls the system's count until
 * it passes that mark, so the event pump wakes on new bytes; open, clear and read_all reset the
 * mark. Details come from the describer passed in.
 */
#include "link/windows_serial_port.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "files/windows_error_text.h"

namespace ktx37 {

namespace {

using platform::error_text;

// Writes may take their time on the line (about 1 ms a byte), but never hang the program.
constexpr DWORD kWriteMsPerByte = 2;
// Each write may take 2 ms per byte plus 500 ms before WriteFile gives up: a 10-byte block gets
// 520 ms.
constexpr DWORD kWriteMsExtra = 500;
// read_all asks for this many bytes per ReadFile and keeps asking while a call fills the whole
// block.
constexpr DWORD kReadBlock = 4096;

// Why the system refused to open the port, in the link's terms. Windows refuses a port that
// another program holds with "access denied"; the port is in use then.
PortOpen open_failure(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return {OpenStatus::Missing, error_text(error)};
    // Windows refuses a port held by another program with either of these errors, so both count as
    // Busy; Permission is never reported here.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return {OpenStatus::Busy, error_text(error)};
    default: return {OpenStatus::Other, error_text(error)};
  }
}

// 9600 baud, 8N1, no handshake, DTR and RTS on as a freshly opened port on Linux has them;
// reads return at once with what has arrived.
bool set_line(HANDLE port) {
  DCB dcb{};
  dcb.DCBlength = sizeof(dcb);
  if (!GetCommState(port, &dcb)) return false;
  dcb.BaudRate = kBaudRate;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fErrorChar = FALSE;
  dcb.fNull = FALSE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fAbortOnError = FALSE;
  if (!SetCommState(port, &dcb)) return false;
  COMMTIMEOUTS timeouts{};
  // MAXDWORD here, with both read totals left at zero, makes ReadFile return at once with what is
  // queued, possibly nothing.
  timeouts.ReadIntervalTimeout = MAXDWORD;
  timeouts.WriteTotalTimeoutMultiplier = kWriteMsPerByte;
  timeouts.WriteTotalTimeoutConstant = kWriteMsExtra;
  return SetCommTimeouts(port, &timeouts);
}

}  // namespace

std::string windows_device_path(const std::string& device) {
  // A name with a slash, backslash or colon is used as given; a bare "COM12" becomes "\\.\COM12",
  // the form that ports above COM9 need.
  if (device.find_first_of("/\\:") != std::string::npos) return device;
  return "\\\\.\\" + device;
}

WindowsSerialPort::WindowsSerialPort(std::vector<std::string> devices, Describer describe)
    : devices_(std::move(devices)), describe_(std::move(describe)), handle_(INVALID_HANDLE_VALUE) {}

WindowsSerialPort::~WindowsSerialPort() { close(); }

void WindowsSerialPort::select(int number) {
  close();
  number_ = number;
}

std::string WindowsSerialPort::device() const {
  if (number_ < 1 || number_ > static_cast<int>(devices_.size())) return {};
  return devices_[static_cast<std::size_t>(number_ - 1)];
}

bool WindowsSerialPort::is_open() const { return handle_ != INVALID_HANDLE_VALUE; }

PortOpen WindowsSerialPort::open() {
  const std::string name = device();
  if (name.empty()) return {OpenStatus::Missing, "no device for this port number"};
  close();
  const std::wstring path = std::filesystem::path(windows_device_path(name)).wstring();
  // Share mode 0 opens the port exclusively, and without overlapped I/O every call on the handle
  // is synchronous.
  HANDLE port = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (port == INVALID_HANDLE_VALUE) return open_failure(GetLastError());
  if (!set_line(port)) {
    // The error is read before CloseHandle can replace it; the port stays closed.
    const DWORD error = GetLastError();
    CloseHandle(port);
    return {OpenStatus::Other, error_text(error)};
  }
  handle_ = port;
  seen_ = 0;
  return {};
}

void WindowsSerialPort::close() {
  if (!is_open()) return;
  CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = INVALID_HANDLE_VALUE;
}

bool WindowsSerialPort::clear() {
  seen_ = 0;
  return is_open() &&
         PurgeComm(static_cast<HANDLE>(handle_), PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);
}

bool WindowsSerialPort::send(const Bytes& block) {
  if (!is_open()) return false;
  DWORD written = 0;
  // A write cut short by the write timeout counts as a failure.
  return WriteFile(static_cast<HANDLE>(handle_), block.data(), static_cast<DWORD>(block.size()), &written, nullptr) &&
         written == block.size();
}

std::optional<int> WindowsSerialPort::received() const {
  if (!is_open()) return std::nullopt;
  DWORD errors = 0;
  COMSTAT status{};
  // Besides clearing any line error, this reports the bytes queued for reading in cbInQue.
  if (!ClearCommError(static_cast<HANDLE>(handle_), &errors, &status)) return std::nullopt;
  return static_cast<int>(status.cbInQue);
}

std::optional<int> WindowsSerialPort::waiting() {
  const auto count = received();
  if (count) seen_ = *count;
  return count;
}

std::optional<Bytes> WindowsSerialPort::read_all() {
  if (!is_open()) return std::nullopt;
  Bytes block;
  for (;;) {
    const std::size_t had = block.size();
    block.resize(had + kReadBlock);
    DWORD got = 0;
    if (!ReadFile(static_cast<HANDLE>(handle_), block.data() + had, kReadBlock, &got, nullptr)) return std::nullopt;
    block.resize(had + got);
    // A short read ends the loop: 5000 queued bytes come as 4096 then 904, and exactly 4096 takes
    // a second read that returns 0.
    if (got < kReadBlock) break;
  }
  seen_ = 0;
  return block;
}

void WindowsSerialPort::wait_for_data(Micros max_wait) {
  if (!is_open()) {
    std::this_thread::sleep_for(max_wait);
    return;
  }
  // Windows gives no wait on a port that every driver supports: count the bytes each
  // millisecond, sleeping in between.
  const auto until = std::chrono::steady_clock::now() + max_wait;
  for (;;) {
    const auto count = received();
    // A failed count ends the wait at once, so the caller's next operation meets the failure.
    if (!count || *count > seen_) return;
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return;
    // Sleeps 1 ms at a time, or less for the last remainder of max_wait.
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(1)));
  }
}

PortDetails WindowsSerialPort::details(int number) const {
  if (number < 1 || number > static_cast<int>(devices_.size())) return {};
  const std::string& name = devices_[static_cast<std::size_t>(number - 1)];
  if (describe_) return describe_(name);
  PortDetails details;
  details.device = name;
  return details;
}

}  // namespace ktx37
