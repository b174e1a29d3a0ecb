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

namespace {

// "\\?\C:\orders\ward3.ktxjob" as "C:\orders\ward3.ktxjob", "\\?\UNC\server\share\x" as
// "\\server\share\x".
std::filesystem::path without_prefix(std::wstring path) {
  if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + path.substr(8);
  if (path.starts_with(L"\\\\?\\")) return path.substr(4);
  return path;
}

// The path that the system resolves `path` to (links, junctions, mapped drives and the case of
// every name as the disk has it), and the number of the file's names. False, with `error`, when
// it cannot be opened.
bool final_path(const std::filesystem::path& path, std::filesystem::path& out, DWORD& names, DWORD& error) {
  // No access asked for: the file is only looked at, whoever else has it open.
  Handle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) {
    error = GetLastError();
    return false;
  }
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) {
      error = GetLastError();
      return false;
    }
    if (length < final.size()) {
      final.resize(length);
      break;
    }
    final.resize(length);
  }
  out = without_prefix(final);
  names = info.nNumberOfLinks;
  return true;
}

}  // namespace

std::optional<FileIdentity> file_identity(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec).lexically_normal();
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  FileIdentity identity;
  DWORD names = 0;
  DWORD err = 0;
  if (final_path(absolute, identity.path, names, err)) {
    identity.names = names;
    return identity;
  }
  if (err != ERROR_FILE_NOT_FOUND && err != ERROR_PATH_NOT_FOUND) {
    error = error_text(err);
    return std::nullopt;
  }
  // A job not made yet: its folder as the system resolves it, with the name as given.
  if (final_path(absolute.parent_path(), identity.path, names, err)) {
    identity.path /= absolute.filename();
  } else {
    identity.path = absolute;
  }
  return identity;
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
