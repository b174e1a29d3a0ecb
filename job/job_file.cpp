#include "job/job_file.h"

#include <QFile>
#include <fstream>
#include <iterator>

#include "files/qt/local_path.h"

namespace ktx37 {

std::string_view state_name(RowState state) {
  switch (state) {
    case RowState::ToDo: return "to do";
    case RowState::UnderWay: return "under way";
    case RowState::Done: return "done";
  }
  return "to do";
}

JobRead read_job_file(const std::filesystem::path& path) {
  const std::string shown = path.string();
  const auto parsed = [&](std::string_view bytes, bool padded) {
    JobRead read = padded ? parse_padded_job(bytes) : parse_job(bytes);
    if (!read.job) read.error = "The job file " + shown + " cannot be used: " + read.error + ".";
    return read;
  };
  // A large order is parsed where it lies in the file's mapping, without a copy; a file that
  // cannot be mapped (empty, not a plain file, or a name that Qt cannot spell) is read whole.
  QFile file(qt_file_name(path).value_or(QString()));
  const bool opened = !file.fileName().isEmpty() && file.open(QIODevice::ReadOnly);
  if (const uchar* mapped = opened && file.size() > 0 ? file.map(0, file.size()) : nullptr) {
    // A mapping ends on a whole page, zero-filled past the file's end: where the file ends far
    // enough before a page's end (of the smallest page there is), that is the padding, checked.
    const auto size = static_cast<std::size_t>(file.size());
    constexpr std::size_t kSmallestPage = 4096;
    const std::size_t tail = size % kSmallestPage;
    const bool padded = tail != 0 && tail <= kSmallestPage - kJobPadding && mapped[size] == 0;
    return parsed({reinterpret_cast<const char*>(mapped), size}, padded);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "The job file " + shown + " cannot be opened."};
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {std::nullopt, "The job file " + shown + " cannot be read."};
  const std::size_t size = bytes.size();
  bytes.resize(size + kJobPadding, '\0');
  return parsed(std::string_view(bytes).substr(0, size), true);
}

}  // namespace ktx37
