/*
 * Maps a regular, non-empty file read-only and shared, closing the descriptor at once; the
 * destructor unmaps it.
 */
#include "files/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ktx37 {

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; such files then fail S_ISREG
  // below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  void* view = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    view = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
  ::close(fd);  // the mapping keeps the file
  if (view == MAP_FAILED) return std::nullopt;
  return MappedFile(view, static_cast<std::size_t>(st.st_size));
}

MappedFile::~MappedFile() {
  if (view_) ::munmap(const_cast<void*>(view_), size_);
}

}  // namespace ktx37
