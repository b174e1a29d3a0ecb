/*
 * POSIX side of appending: each text goes out in one write on a descriptor opened with O_APPEND,
 * so the kernel places it at the file's end even while other programs append.
 */
#include "files/append_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/errno_text.h"

namespace ktx37::platform {

std::string append_line(const std::filesystem::path& file, std::string_view header, std::string_view line) {
  if (std::string error = make_folder_of(file); !error.empty()) return error;

  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return errno_text(errno);
  struct stat st {};
  std::string text;
  // A failed fstat counts as non-empty, so the header is then left out.
  if (::fstat(fd, &st) == 0 && st.st_size == 0) text = header;
  text += line;
  const ssize_t written = ::write(fd, text.data(), text.size());
  // errno is saved before close, which may overwrite it.
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (written < 0) return errno_text(write_errno);
  if (static_cast<std::size_t>(written) != text.size()) return "the line was cut short (is the disk full?)";
  if (!closed) return errno_text(errno);
  return {};
}

std::string append_flushed(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return errno_text(errno);
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  const int write_errno = errno;
  // fsync is only tried after a write that did not fail, and its errno is kept apart from the
  // write's.
  const bool flushed = written >= 0 && ::fsync(fd) == 0;
  const int flush_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (written < 0) return errno_text(write_errno);
  if (static_cast<std::size_t>(written) != bytes.size()) return "the update was cut short (is the disk full?)";
  if (!flushed) return errno_text(flush_errno);
  if (!closed) return errno_text(errno);
  return {};
}

}  // namespace ktx37::platform
