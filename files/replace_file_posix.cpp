#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>

#include "files/errno_text.h"

namespace ktx37::platform {

namespace {
// An open temporary file, closed and removed unless kept.
class TempFile {
 public:
  TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  // False (errno set) when the last data could not be flushed.
  bool close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }
  void keep() { kept_ = true; }

 private:
  int fd_;
  std::filesystem::path path_;
  bool kept_ = false;
};

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A new hidden file beside the target, with the permissions a new file gets.
std::optional<TempFile> create_beside(const std::filesystem::path& target, std::string& error) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path dir = folder_of(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path = dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                                        "." + std::to_string(counter++) + ".tmp");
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
  const bool written = write_all(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
                       ::fsync(fd) == 0;
  const int err = errno;
  if (::close(fd) != 0 || !written) return "cannot write " + target.string() + ": " + errno_text(written ? errno : err);
  return std::string();
}
}  // namespace

std::string replace_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  std::string error;
  auto temp = create_beside(target, error);
  if (!temp) {
    if (auto in_place = write_in_place(target, bytes)) return *in_place;
    return error;
  }

  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) ::fchmod(temp->fd(), old.st_mode & 07777);

  if (!write_all(temp->fd(), bytes) || ::fsync(temp->fd()) != 0 || !temp->close())
    return "cannot write " + target.string() + ": " + errno_text(errno);
  if (::rename(temp->path().c_str(), target.c_str()) != 0)
    return "cannot replace " + target.string() + ": " + errno_text(errno);
  temp->keep();
  sync_folder(folder_of(target));
  return "";
}

}  // namespace ktx37::platform
