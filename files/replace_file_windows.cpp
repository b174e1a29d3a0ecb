#include "files/replace_file.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "files/busy_file.h"
#include "files/temp_names.h"
#include "files/windows_handle.h"

namespace ktx37::platform {

namespace {
// True when no process runs under the id: the id is unknown or its process has exited.
bool process_ended(ProcessId pid) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

// A new temporary file beside the target, open for writing and shared with no one, with its
// path; nullopt with the reason in `error` when the folder takes no new file.
std::optional<std::pair<Handle, std::filesystem::path>> create_beside(const std::filesystem::path& target,
                                                                      std::string& error) {
  const std::filesystem::path dir = folder_of(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path = next_temp_name(target, GetCurrentProcessId());
    Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) return std::make_pair(std::move(file), std::move(path));
    const DWORD reason = GetLastError();
    if (reason != ERROR_FILE_EXISTS && reason != ERROR_ALREADY_EXISTS) {
      error = "cannot create a file in " + dir.string() + ": " + error_text(reason);
      return std::nullopt;
    }
  }
  error = "cannot create a temporary file in " + dir.string();
  return std::nullopt;
}

// Whether the system refused to move over the target because another program holds it open (a
// reader that did not allow deletion, or a mapping): that program lets go in a moment. A
// read-only target is refused for good.
bool held_by_another_program(const std::filesystem::path& target, DWORD reason) {
  switch (reason) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return true;
    case ERROR_ACCESS_DENIED: {
      const DWORD attributes = GetFileAttributesW(target.c_str());
      return attributes != INVALID_FILE_ATTRIBUTES &&
             (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    }
    default: return false;
  }
}

// Writes all bytes and flushes them to the disk. False (GetLastError set) when that fails.
bool write_through(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes = bytes.subspan(written);
  }
  return FlushFileBuffers(file);
}

// A writable file in a folder that takes no new file is overwritten where it lies: written from
// the start, cut to the new length and flushed. nullopt when the file cannot be opened so.
std::optional<std::string> write_in_place(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr));
  if (!file.valid()) return std::nullopt;
  const bool written = write_through(file.get(), bytes) && SetEndOfFile(file.get()) && FlushFileBuffers(file.get());
  const DWORD reason = GetLastError();
  if (!file.close() || !written)
    return "cannot write " + target.string() + ": " + error_text(written ? GetLastError() : reason);
  return std::string();
}
}  // namespace

std::string replace_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, Clock& clock) {
  std::string error;
  auto temp = create_beside(target, error);
  if (!temp) {
    if (auto in_place = write_in_place(target, bytes)) return *in_place;
    return error;
  }
  auto& [file, temp_path] = *temp;
  const auto fail = [&](const std::string& what) {
    const std::string reason = error_text(GetLastError());
    file.close();
    DeleteFileW(temp_path.c_str());
    return what + " " + target.string() + ": " + reason;
  };
  if (!write_through(file.get(), bytes) || !file.close()) return fail("cannot write");
  // The move reaches the disk before MoveFileExW returns. The new file has the permissions that
  // the folder gives a new file; a read-only target is refused by the system.
  DWORD reason = ERROR_SUCCESS;
  const Attempt moved = attempt_while_busy(
      [&] {
        if (MoveFileExW(temp_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
          return Attempt::Done;
        reason = GetLastError();
        return held_by_another_program(target, reason) ? Attempt::Busy : Attempt::Failed;
      },
      clock);
  if (moved != Attempt::Done) {
    SetLastError(reason);
    return fail("cannot replace");
  }
  remove_stale_temporaries(target, process_ended);
  return "";
}

}  // namespace ktx37::platform
