#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/errno_text.h"
#include "files/job_lock.h"

namespace ktx37::platform {

namespace {

// Locks that belong to the open file, not to the process (where the system has them): a second
// open in the same program is refused as one in another program is.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
#else
constexpr int kSetLock = F_SETLK;
#endif

bool set_lock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // the whole file, however long
  return ::fcntl(fd, kSetLock, &lock) == 0;
}

bool write_all(int fd, const std::string& content) {
  if (::ftruncate(fd, 0) != 0) return false;
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

LockOutcome lock_file(const std::filesystem::path& path, const std::string& content, std::intptr_t& handle,
                      std::string& error) {
  // A holder removes its lock file as it gives the lock up; a lock taken on a file that was
  // removed meanwhile is worth nothing, so it is taken again on the file now there.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      error = errno_text(errno);
      return LockOutcome::Failed;
    }
    if (!set_lock(fd, F_WRLCK)) {
      const int err = errno;
      ::close(fd);
      if (err == EAGAIN || err == EACCES) return LockOutcome::Busy;
      error = errno_text(err);
      return LockOutcome::Failed;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
        held.st_dev != named.st_dev) {
      ::close(fd);
      continue;
    }
    if (!write_all(fd, content)) {
      error = errno_text(errno);
      ::unlink(path.c_str());
      ::close(fd);
      return LockOutcome::Failed;
    }
    handle = fd;
    return LockOutcome::Taken;
  }
  return LockOutcome::Busy;
}

std::optional<FileIdentity> file_identity(const std::filesystem::path& file, std::string& error) {
  // Links followed and "." and ".." resolved, also where the file itself does not exist yet.
  std::error_code ec;
  FileIdentity identity{std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec), 0};
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  struct stat st {};
  if (::stat(identity.path.c_str(), &st) == 0) {
    identity.names = st.st_nlink;
  } else if (errno != ENOENT) {
    error = errno_text(errno);
    return std::nullopt;
  }
  return identity;
}

void unlock_file(const std::filesystem::path& path, std::intptr_t handle) {
  // Removed while still held, so that no other program takes a lock on it in between.
  ::unlink(path.c_str());
  ::close(static_cast<int>(handle));
}

}  // namespace ktx37::platform
