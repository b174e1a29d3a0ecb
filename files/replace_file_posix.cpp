#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <limits>
#include <optional>
#include <utility>

#include "files/errno_text.h"
#include "files/temp_names.h"

namespace ktx37::platform {

namespace {
// An open temporary file, closed and, once named, removed unless kept.
class TempFile {
 public:
  TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  TempFile(TempFile&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), path_(std::exchange(other.path_, {})), kept_(other.kept_) {}
  TempFile& operator=(TempFile&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(path_, other.path_);
    std::swap(kept_, other.kept_);
    return *this;
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_ && !path_.empty()) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  void name(std::filesystem::path path) { path_ = std::move(path); }
  // False (errno set) when the last data could not be flushed.
  bool close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }
  void keep() { kept_ = true; }

 private:
  int fd_;
  std::filesystem::path path_;  // empty while the file has no name
  bool kept_ = false;
};

std::filesystem::path next_temp_name(const std::filesystem::path& target) {
  return ktx37::next_temp_name(target, static_cast<ProcessId>(::getpid()));
}

// Removes the temporaries of the target that saves cut short left behind: those of processes that
// no longer run. A save under way in another process keeps its file.
void remove_stale_temporaries(const std::filesystem::path& target) {
  ktx37::remove_stale_temporaries(target, [](ProcessId pid) {
    return pid <= static_cast<ProcessId>(std::numeric_limits<pid_t>::max()) &&
           ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
  });
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the new content with the permissions of the file it replaces, and flushes it to disk.
// False, with errno set, when that fails.
bool fill(TempFile& temp, const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) ::fchmod(temp.fd(), old.st_mode & 07777);
  return write_all(temp.fd(), bytes) && ::fsync(temp.fd()) == 0;
}

// The new content in an unnamed file of the target's folder, which gets a name beside the target
// only once it is complete and on disk, so that a save cut short leaves nothing behind. nullopt
// where the system or its file system has no unnamed files, or anything fails: the named way
// then tries again and tells why.
std::optional<TempFile> complete_unnamed(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
#ifdef O_TMPFILE
  const int fd = ::open(folder_of(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  std::optional<TempFile> temp(std::in_place, fd, std::filesystem::path());
  if (!fill(*temp, target, bytes)) return std::nullopt;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path = next_temp_name(target);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temp->name(std::move(path));
      return temp;
    }
    if (errno != EEXIST) return std::nullopt;
  }
#else
  (void)target;
  (void)bytes;
#endif
  return std::nullopt;
}

// A new hidden file beside the target, with the permissions a new file gets.
std::optional<TempFile> create_named(const std::filesystem::path& target, std::string& error) {
  const std::filesystem::path dir = folder_of(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path = next_temp_name(target);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return std::optional<TempFile>(std::in_place, fd, std::move(path));
    if (errno != EEXIST) {
      error = "cannot create a file in " + dir.string() + ": " + errno_text(errno);
      return std::nullopt;
    }
  }
  error = "cannot create a temporary file in " + dir.string();
  return std::nullopt;
}

void sync_folder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already done
  ::close(fd);
}

// A writable file in a folder that takes no new file is overwritten where it lies: written from
// the start, cut to the new length and flushed. nullopt when the file cannot be opened so.
std::optional<std::string> write_in_place(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  const bool written =
      write_all(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
  const int err = errno;
  if (::close(fd) != 0 || !written) return "cannot write " + target.string() + ": " + errno_text(written ? errno : err);
  return std::string();
}
}  // namespace

// A rename replaces a file whoever holds it open: nothing to wait for.
std::string replace_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, Clock&) {
  std::optional<TempFile> temp = complete_unnamed(target, bytes);
  if (!temp) {
    std::string error;
    temp = create_named(target, error);
    if (!temp) {
      // A folder that takes no new file: a writable file is written where it lies.
      if (auto in_place = write_in_place(target, bytes)) return *in_place;
      return error;
    }
    if (!fill(*temp, target, bytes)) return "cannot write " + target.string() + ": " + errno_text(errno);
  }
  if (!temp->close()) return "cannot write " + target.string() + ": " + errno_text(errno);
  if (::rename(temp->path().c_str(), target.c_str()) != 0)
    return "cannot replace " + target.string() + ": " + errno_text(errno);
  temp->keep();
  sync_folder(folder_of(target));
  remove_stale_temporaries(target);
  return "";
}

}  // namespace ktx37::platform
