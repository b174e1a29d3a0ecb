#pragma once
// A file's bytes mapped for reading where they lie, without a copy. Opening the file never stands
// in the way of a program that saves it meanwhile: on Windows it is opened with reading, writing
// and deleting all shared, as Unix opens every file. The mapping keeps what the file held when it
// was read; the file itself is closed once mapped.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace ktx37 {

class MappedFile {
 public:
  // The file at `path` mapped whole; nullopt when it cannot be opened or mapped: missing, empty,
  // or not a plain file.
  static std::optional<MappedFile> open(const std::filesystem::path& path);

  MappedFile(MappedFile&& other) noexcept
      : view_(std::exchange(other.view_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  MappedFile& operator=(MappedFile&&) = delete;
  ~MappedFile();

  // The file's bytes. The mapping ends on a whole page, zero-filled past the file's end.
  std::string_view bytes() const { return {static_cast<const char*>(view_), size_}; }

 private:
  MappedFile(const void* view, std::size_t size) : view_(view), size_(size) {}
  const void* view_;
  std::size_t size_;
};

}  // namespace ktx37
