#pragma once
// A Windows file handle that closes itself, and the system's words for an error code: shared by
// the Windows sources of the file commands and the programming record.

#include <windows.h>

#include <utility>

#include "files/windows_error_text.h"

namespace ktx37::platform {

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&&) = delete;
  ~Handle() { close(); }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // False (GetLastError set) when the system could not close it.
  bool close() { return !valid() || CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)); }

 private:
  HANDLE handle_;
};

}  // namespace ktx37::platform
