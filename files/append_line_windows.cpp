/*
 * Windows side of appending: FILE_APPEND_DATA access makes each WriteFile land at the end of the
 * file, and error codes are turned into text by error_text.
 */
#include "files/append_line.h"

#include <windows.h>

#include "files/windows_handle.h"

namespace ktx37::platform {

std::string append_line(const std::filesystem::path& file, std::string_view header, std::string_view line) {
  if (std::string error = make_folder_of(file); !error.empty()) return error;

  // Append-only access: every write lands at the end of the file, also while other programs
  // add their lines to the same record.
  Handle record(CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!record.valid()) return error_text(GetLastError());
  LARGE_INTEGER size{};
  std::string text;
  // A failed size query counts as non-empty, so no header is written then.
  if (GetFileSizeEx(record.get(), &size) && size.QuadPart == 0) text = header;
  text += line;
  DWORD written = 0;
  // The whole text goes in one WriteFile call, with its size cast to a DWORD.
  const bool wrote = WriteFile(record.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  // The error is read before close, which may change it.
  const DWORD write_error = GetLastError();
  const bool closed = record.close();
  if (!wrote) return error_text(write_error);
  if (written != text.size()) return "the line was cut short (is the disk full?)";
  // After a failed close, GetLastError reports the close's own error.
  if (!closed) return error_text(GetLastError());
  return {};
}

std::string append_flushed(const std::filesystem::path& file, std::string_view bytes) {
  // Unlike append_line, this needs the file to exist already; sharing delete as well lets other
  // programs rename or delete the file while it is open here.
  Handle target(CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!target.valid()) return error_text(GetLastError());
  DWORD written = 0;
  const bool wrote = WriteFile(target.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  const DWORD write_error = GetLastError();
  // FlushFileBuffers runs only after a successful write, so that the bytes are on the disk before
  // the update counts.
  const bool flushed = wrote && FlushFileBuffers(target.get());
  const DWORD flush_error = GetLastError();
  const bool closed = target.close();
  if (!wrote) return error_text(write_error);
  if (written != bytes.size()) return "the update was cut short (is the disk full?)";
  if (!flushed) return error_text(flush_error);
  if (!closed) return error_text(GetLastError());
  return {};
}

}  // namespace ktx37::platform
