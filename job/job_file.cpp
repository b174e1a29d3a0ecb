#include "job/job_file.h"

#include <fstream>
#include <iterator>

#include "files/mapped_file.h"
#include "job/job_messages.h"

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
    if (!read.job) read.error = fill_message(kMsgJobFileUnusable, {shown, read.error});
    return read;
  };
  // A large order is parsed where it lies in the file's mapping, without a copy; a file that
  // cannot be mapped (empty, or not a plain file) is read whole. The file is held only for the
  // parse: a run that saves the job meanwhile waits for it at most that long.
  if (const auto mapped = MappedFile::open(path)) {
    // A mapping ends on a whole page, zero-filled past the file's end: where the file ends far
    // enough before a page's end (of the smallest page there is), that is the padding, checked.
    const std::string_view bytes = mapped->bytes();
    constexpr std::size_t kSmallestPage = 4096;
    const std::size_t tail = bytes.size() % kSmallestPage;
    const bool padded = tail != 0 && tail <= kSmallestPage - kJobPadding && bytes.data()[bytes.size()] == 0;
    return parsed(bytes, padded);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, fill_message(kMsgJobFileNotOpened, {shown})};
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {std::nullopt, fill_message(kMsgJobFileNotRead, {shown})};
  const std::size_t size = bytes.size();
  bytes.resize(size + kJobPadding, '\0');
  return parsed(std::string_view(bytes).substr(0, size), true);
}

}  // namespace ktx37
