#pragma once
// The job file, NAME.ktxjob: the whole order as JSON (UTF-8), read whole or refused, saved whole
// or not at all. A file that is damaged or of another format is refused with a message that
// says what is wrong and where; nothing of it is used.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "job/job.h"

namespace ktx37 {

struct JobRead {
  std::optional<Job> job;  // set when the file was read whole
  std::string error;       // why not, ready to show
};

// The job of a job file's bytes. `error` names the problem ("row 4: capcode 2 is 3, outside 8 to
// 2097151") without the file's name.
JobRead parse_job(std::string_view bytes);

// The same, quicker, for bytes followed by kJobPadding more readable bytes, the first of them NUL
// (the zero-filled end of a mapped file, or a padded buffer): the text is scanned in aligned
// blocks, which may read into the padding. The bytes end at their first NUL.
inline constexpr std::size_t kJobPadding = 16;
JobRead parse_padded_job(std::string_view bytes);
// The job file at `path`; `error` starts with the file's name.
JobRead read_job_file(const std::filesystem::path& path);

// The bytes of the job file of `job`.
std::string job_bytes(const Job& job);
// Saves `job` to `path` whole or not at all. Returns an empty string on success, else the reason.
std::string save_job_file(const std::filesystem::path& path, const Job& job);

// The state's name in the file and to the operator: "to do", "under way", "done".
std::string_view state_name(RowState state);

}  // namespace ktx37
