/*
 * Keeps a table file of each pager before it is written. keep creates the folder, picks an unused
 * name and writes the table. A failure is told through the messenger; on success the path is left
 * for take_last_file.
 */
#include "production/pager_copies.h"

#include "files/table_file.h"
#include "pager/capcode.h"

#include <utility>

namespace ktx37 {

namespace {
constexpr const char* kExtension = ".tbl";

// Tries stem.tbl, then stem_2.tbl, stem_3.tbl and so on. An error from exists ends the search at
// that name.
std::filesystem::path free_name(const std::filesystem::path& folder, const std::string& stem) {
  std::filesystem::path path = folder / (stem + kExtension);
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder / (stem + "_" + std::to_string(n) + kExtension);
  return path;
}

std::string copy_file_stem(const LocalTime& time, const Table& held) {
  // Uses capcode slot 0, written as seven digits.
  return file_stamp(time) + "_" + capcode_text(read_capcode(held, 0));
}
}  // namespace

std::string copy_file_name(const LocalTime& time, const Table& held) { return copy_file_stem(time, held) + kExtension; }

bool PagerCopies::keep(const Table& held) {
  // Cleared first, so a failed keep leaves nothing to take.
  last_file_.clear();
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // If the folder cannot be made, no write is tried; its error is the one told.
  std::string error = ec ? ec.message() : std::string();
  std::filesystem::path path;
  if (error.empty()) {
    path = free_name(folder_, copy_file_stem(now_(), held));
    error = write_pager_table_file(path, held);
  }
  if (!error.empty()) {
    messenger_.tell(fill_message(kMsgCopyRefused, {folder_.string(), error}), MsgIcon::Exclamation);
    return false;
  }
  last_file_ = path.string();
  return true;
}

std::string PagerCopies::take_last_file() { return std::exchange(last_file_, std::string()); }

}  // namespace ktx37
