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
  const auto parsed = [&](std::string_view bytes, bool nul_after) {
    JobRead read = parse_job(bytes, nul_after);
    if (!read.job) read.error = "The job file " + shown + " cannot be used: " + read.error + ".";
    return read;
  };
  // A large order is parsed where it lies in the file's mapping, without a copy; a file that
  // cannot be mapped (empty, not a plain file, or a name that Qt cannot spell) is read whole.
  QFile file(qt_file_name(path).value_or(QString()));
  const bool opened = !file.fileName().isEmpty() && file.open(QIODevice::ReadOnly);
  if (const uchar* mapped = opened && file.size() > 0 ? file.map(0, file.size()) : nullptr) {
    // A mapping ends on a whole page, zero-filled past the file's end: a size that is not a
    // multiple of the smallest page leaves at least that one zero byte, which is checked.
    const auto size = static_cast<std::size_t>(file.size());
    constexpr std::size_t kSmallestPage = 4096;
    return parsed({reinterpret_cast<const char*>(mapped), size}, size % kSmallestPage != 0 && mapped[size] == 0);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "The job file " + shown + " cannot be opened."};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {std::nullopt, "The job file " + shown + " cannot be read."};
  return parsed(bytes, true);
}

}  // namespace ktx37
