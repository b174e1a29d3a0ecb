/*
 * Takes a job's lock by resolving the job to the path its names lead to and refusing files with
 * several hard links. It then has the platform lock the lock file beside that path with this
 * holder's three lines, and reads them back when the lock is busy.
 */
#include "files/job_lock.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace ktx37 {

namespace {

// The lock file holds three lines: user, host, since.
std::string content_of(const LockHolder& holder) {
  return holder.user + "\n" + holder.host + "\n" + holder.since + "\n";
}

std::optional<LockHolder> holder_in(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  LockHolder holder;
  // An empty or partly written lock file gives nullopt.
  if (!std::getline(in, holder.user) || !std::getline(in, holder.host) || !std::getline(in, holder.since))
    return std::nullopt;
  return holder;
}

}  // namespace

std::string in_use_text(const LockHolder& holder) {
  return fill_message(kMsgInUseBy, {holder.user, holder.host, holder.since});
}

std::filesystem::path lock_path_of(const std::filesystem::path& job) {
  std::filesystem::path lock = job;
  // Appends to the whole name, so "ward3.ktxjob" becomes "ward3.ktxjob.lock" rather than a
  // replaced extension.
  lock += ".lock";
  return lock;
}

JobLock::~JobLock() { platform::unlock_file(path_, handle_); }

LockAttempt take_job_lock(const std::filesystem::path& job, const LockHolder& me) {
  std::string error;
  const std::optional<platform::FileIdentity> identity = platform::file_identity(job, error);
  if (!identity) return {nullptr, std::nullopt, fill_message(kMsgNotLocked, {job.string(), error})};
  // names is 0 for a job not made yet, so only a second name is refused.
  if (identity->names > 1)
    return {nullptr, std::nullopt, fill_message(kMsgHardLinks, {job.string(), std::to_string(identity->names)})};
  // Built from the resolved path, so every spelling of the job finds the same lock file.
  const std::filesystem::path path = lock_path_of(identity->path);
  std::intptr_t handle = 0;
  switch (platform::lock_file(path, content_of(me), handle, error)) {
    case platform::LockOutcome::Taken: return {std::make_unique<JobLock>(path, handle), std::nullopt, {}};
    case platform::LockOutcome::Busy: {
      LockAttempt attempt;
      // A holder that is still writing its name is told as another program.
      attempt.holder = holder_in(path);
      attempt.error = fill_message(kMsgJobReadOnly,
                                   {job.string(), attempt.holder ? in_use_text(*attempt.holder) : kMsgInUseByOther});
      return attempt;
    }
    case platform::LockOutcome::Failed: break;
  }
  return {nullptr, std::nullopt, fill_message(kMsgLockNotMade, {job.string(), path.string(), error})};
}

}  // namespace ktx37
