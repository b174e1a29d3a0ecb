#include "files/mapped_file.h"

#include "files/windows_handle.h"

namespace ktx37 {

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path) {
  // Shared for deletion too: a program that replaces the file meanwhile is not refused for this
  // reader (where the system can replace a file that is open).
  platform::Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0) return std::nullopt;
  const HANDLE mapping = CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (!mapping) return std::nullopt;
  const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  CloseHandle(mapping);  // the view keeps the mapping, and the mapping the file
  if (!view) return std::nullopt;
  return MappedFile(view, static_cast<std::size_t>(size.QuadPart));
}

MappedFile::~MappedFile() {
  if (view_) UnmapViewOfFile(view_);
}

}  // namespace ktx37
