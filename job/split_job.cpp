/*
 * Splits a job file's rows into part jobs and writes the texts that say a job was split or pushed.
 * split_job refuses a job that is already split or pushed, fewer than two parts, any row under
 * way, or fewer to-do rows than parts. It then deals the to-do rows over the parts. save_split
 * writes the parts and then marks the original as split, and removes the saved parts if any save
 * fails. part_file_name gives each part's file name.
 */
#include "job/split_job.h"

#include <algorithm>

#include "files/qt/local_path.h"
#include "job/job_messages.h"

namespace ktx37 {

namespace {

// " on 2026-12-13 at 10:42" of "2026-12-13T10:42:07+01:00": the day and the minute, as the
// operator reads them; empty for a time that is not in that form.
std::string on_day_at(const std::string& time) {
  // The day and the minute are cut by position from "YYYY-MM-DDTHH:MM…", skipping the T at index
  // 10.
  if (time.size() < 16) return {};
  return " on " + time.substr(0, 10) + " at " + time.substr(11, 5);
}

}  // namespace

std::string split_text(const JobSplit& split) {
  const std::vector<std::string>& parts = split.parts;
  // The message form applies only with two or more parts and a time in that form.
  if (parts.size() >= 2 && !on_day_at(split.time).empty()) {
    std::string head;  // every part but the last
    // For parts a, b, c the head is "a, b" and the last part is "c".
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) head += (i > 0 ? ", " : "") + parts[i];
    return fill_message(kSplitPartsOn, {head, parts.back(), split.time.substr(0, 10), split.time.substr(11, 5)});
  }
  // A mark that this program did not write (one part, no time) comes out as it is.
  std::string text;
  for (std::size_t i = 0; i < split.parts.size(); ++i) {
    // This gives "a", "a and b" or "a, b and c", followed by the day and minute when the time has
    // that form.
    if (i > 0) text += i + 1 == split.parts.size() ? " and " : ", ";
    text += split.parts[i];
  }
  return text + on_day_at(split.time);
}

std::string split_refusal(const Job& job) {
  if (!job.split) return {};
  return fill_message(kRefusalSplit, {split_text(*job.split)});
}

std::string pushed_text(const JobPushed& pushed) {
  // A time too short for a day and a minute gives the message without them.
  if (pushed.time.size() < 16) return fill_message(kPushedTo, {pushed.order, pushed.shop});
  return fill_message(kPushedToAt, {pushed.order, pushed.shop, pushed.time.substr(0, 10), pushed.time.substr(11, 5)});
}

std::string pushed_refusal(const Job& job) {
  if (!job.pushed) return {};
  return fill_message(kRefusalPushed, {pushed_text(*job.pushed)});
}

std::string run_refusal(const Job& job) {
  std::string refusal = split_refusal(job);
  // A split mark is reported before a pushed mark.
  return refusal.empty() ? pushed_refusal(job) : refusal;
}

SplitJob split_job(const Job& job, int parts) {
  SplitJob split;
  if (job.split || job.pushed) {
    split.error = run_refusal(job);
    return split;
  }
  if (parts < 2) {
    split.error = kRefusalTwoParts;
    return split;
  }
  std::vector<std::size_t> to_do;
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    if (job.rows[i].state == RowState::UnderWay) {
      // The first row under way stops the split, and it is named by its number from 1.
      split.error = fill_message(kRefusalSplitUnderWay, {std::to_string(i + 1)});
      return split;
    }
    if (job.rows[i].state == RowState::ToDo) to_do.push_back(i);
  }
  // Each part needs at least one row to do.
  if (to_do.size() < std::size_t(parts)) {
    split.error = fill_message(kRefusalTooFew, {std::to_string(to_do.size()), std::to_string(parts)});
    return split;
  }

  // part_of[i]: the part (0-based) of row i; done rows go with the first.
  std::vector<int> part_of(job.rows.size(), 0);
  // For 7 to-do rows in 3 parts, base is 2 and longer is 1, so the parts get 3, 2 and 2 rows,
  // dealt in order: rows 1–3, 4–5 and 6–7.
  const std::size_t base = to_do.size() / std::size_t(parts);
  const std::size_t longer = to_do.size() % std::size_t(parts);  // the first parts get one row more
  std::size_t next = 0;
  for (int part = 0; part < parts; ++part) {
    const std::size_t size = base + (std::size_t(part) < longer ? 1 : 0);
    for (std::size_t k = 0; k < size; ++k) part_of[to_do[next++]] = part;
  }

  split.parts.resize(std::size_t(parts));
  for (int part = 0; part < parts; ++part) {
    Job& p = split.parts[std::size_t(part)];
    p.format = job.format;
    // Parts are named after the job: "ward3-1", "ward3-2", and so on.
    p.name = job.name + "-" + std::to_string(part + 1);
    p.created = job.created;
    p.source = job.source + ", part " + std::to_string(part + 1) + " of " + std::to_string(parts) + " of " + job.name;
    p.template_table = job.template_table;
    p.extra_columns = job.extra_columns;
  }
  // Rows keep their file order within each part.
  for (std::size_t i = 0; i < job.rows.size(); ++i) split.parts[std::size_t(part_of[i])].rows.push_back(job.rows[i]);
  return split;
}

std::string save_split(const Job& job, const std::filesystem::path& job_path, const SplitJob& split,
                       const std::vector<std::filesystem::path>& part_paths, const std::string& time,
                       const SaveJob& save) {
  std::vector<std::filesystem::path> saved;
  const auto remove_saved = [&] {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing; such a failure is ignored.
    for (const auto& part : saved) std::filesystem::remove(part, ec);
  };
  for (std::size_t k = 0; k < split.parts.size() && k < part_paths.size(); ++k) {
    // On the first save that fails, the parts already saved are removed, so no part file is left
    // behind.
    if (const std::string error = save(part_paths[k], split.parts[k]); !error.empty()) {
      remove_saved();
      return fill_message(kMsgNoPartLeft, {error});
    }
    saved.push_back(part_paths[k]);
  }
  Job marked = job;
  // The original is marked only after every part is saved, with the time and the parts' file
  // names.
  marked.split = JobSplit{{}, time};
  // Names as the job file keeps texts, in UTF-8.
  for (const auto& part : part_paths) marked.split->parts.push_back(local_path_text(part.filename()).toStdString());
  if (const std::string error = save(job_path, marked); !error.empty()) {
    // If the mark cannot be saved, the parts are removed and the original stays as it was on disk.
    remove_saved();
    return fill_message(kMsgNotMarkedSplit, {job_path.string(), error});
  }
  return {};
}

std::string part_file_name(std::string_view job_file, int part) {
  const std::size_t name_start = job_file.find_last_of("/\\") + 1;  // npos + 1 == 0
  std::size_t dot = job_file.rfind('.');
  // A dot at or before the start of the name is not an extension: "dir/ward3.job" with part 2
  // gives "dir/ward3-2.job", and ".job" gives ".job-2".
  if (dot == std::string_view::npos || dot <= name_start) dot = job_file.size();
  return std::string(job_file.substr(0, dot)) + "-" + std::to_string(part) + std::string(job_file.substr(dot));
}

}  // namespace ktx37
