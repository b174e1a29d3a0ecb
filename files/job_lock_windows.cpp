#include <windows.h>

#include "files/job_lock.h"
#include "files/windows_handle.h"

namespace ktx37::platform {

namespace {

// The lock covers one byte far beyond the lock file's content, so that others may still read
// who holds it.
constexpr DWORD kLockOffsetHigh = 1;

}  // namespace

LockOutcome lock_file(const std::filesystem::path& path, const std::string& content, std::intptr_t& handle,
                      std::string& error) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD err = GetLastError();
    if (err == ERROR_SHARING_VIOLATION) return LockOutcome::Busy;
    error = error_text(err);
    return LockOutcome::Failed;
  }
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    const DWORD err = GetLastError();
    CloseHandle(file);
    if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) return LockOutcome::Busy;
    error = error_text(err);
    return LockOutcome::Failed;
  }
  DWORD written = 0;
  const bool ok = SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER && SetEndOfFile(file) &&
                  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                  written == content.size() && FlushFileBuffers(file);
  if (!ok) {
    error = error_text(GetLastError());
    unlock_file(path, reinterpret_cast<std::intptr_t>(file));
    return LockOutcome::Failed;
  }
  handle = reinterpret_cast<std::intptr_t>(file);
  return LockOutcome::Taken;
}

void unlock_file(const std::filesystem::path& path, std::intptr_t handle) {
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  // Emptied while still held: a lock file left behind names nobody. It is removed when no other
  // program has it open.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  UnlockFileEx(file, 0, 1, 0, &at);
  CloseHandle(file);
  DeleteFileW(path.c_str());
}

}  // namespace ktx37::platform
