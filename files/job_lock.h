#pragma once
// The lock of a job file while one program runs it. The lock file beside the job,
// "NAME.ktxjob.lock", names who holds it; the system's file lock on it is what counts, so the
// lock of a program that crashed is free again and its lock file is taken over. A second
// program, on this PC or on another through a shared folder, learns who holds the job and may
// only read it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "table/translatable.h"

namespace ktx37 {

struct LockHolder {
  std::string user;
  std::string host;
  std::string since;  // ISO 8601 with offset
};

// What the lock tells (table/translatable.h). %1: the user; %2: the host; %3: since when.
inline constexpr const char* kMsgInUseBy = KTX37_TRANSLATABLE("Message", "in use by %1 on %2 since %3");
inline constexpr const char* kMsgInUseByOther = KTX37_TRANSLATABLE("Message", "in use by another program");
// %1: the job file; %2: who holds it (one of the two above).
inline constexpr const char* kMsgJobReadOnly = KTX37_TRANSLATABLE("Message", "The job %1 is %2; it can only be read.");
// %1: the job file; %2: why, or the lock file and %3 why.
inline constexpr const char* kMsgNotLocked = KTX37_TRANSLATABLE("Message", "The job %1 cannot be locked (%2).");
inline constexpr const char* kMsgLockNotMade = KTX37_TRANSLATABLE("Message", "The job %1 cannot be locked (%2: %3).");
// %1: the job file; %2: how many names it has.
inline constexpr const char* kMsgHardLinks = KTX37_TRANSLATABLE(
    "Message",
    "The job %1 cannot be locked: its file has %2 names (hard links), and each save would leave the other names "
    "with an old copy of the job. Keep one name and remove the others.");

// "in use by USER on HOST since TIME"
std::string in_use_text(const LockHolder& holder);

// "NAME.ktxjob.lock" beside "NAME.ktxjob" (the file's own path: see take_job_lock).
std::filesystem::path lock_path_of(const std::filesystem::path& job);

// A lock that is held; it is given up when this is destroyed.
class JobLock {
 public:
  JobLock(std::filesystem::path path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}
  JobLock(const JobLock&) = delete;
  JobLock& operator=(const JobLock&) = delete;
  ~JobLock();

 private:
  std::filesystem::path path_;
  std::intptr_t handle_;
};

struct LockAttempt {
  std::unique_ptr<JobLock> lock;     // set when the lock was taken
  std::optional<LockHolder> holder;  // who holds it, when another program does
  std::string error;                 // why the lock was not taken, ready to show
};

// Takes the lock of the job file `job` for `me`. The lock belongs to the file, not to the name
// it is opened by: every name that leads to the file (a symbolic link to it or to a folder on
// the way, another spelling of the path, on Windows another case) finds the same lock file,
// beside the file itself. A file with more than one name (hard links) is refused: a job is saved
// by replacing its file, which would leave each other name behind with an older copy of the job,
// whose rows could then be programmed again.
LockAttempt take_job_lock(const std::filesystem::path& job, const LockHolder& me);

namespace platform {

// The job file as its lock knows it: the path that every name of it leads to, and how many names
// the file has (0 while it does not exist). nullopt, with `error` set, when it cannot be known.
struct FileIdentity {
  std::filesystem::path path;
  std::uintmax_t names = 0;
};
std::optional<FileIdentity> file_identity(const std::filesystem::path& file, std::string& error);

enum class LockOutcome { Taken, Busy, Failed };

// Opens (or creates) the lock file and locks it exclusively without waiting; on Taken its whole
// content is `content` and `handle` holds it. On Failed, `error` says why.
LockOutcome lock_file(const std::filesystem::path& path, const std::string& content, std::intptr_t& handle,
                      std::string& error);
// Gives up a lock that lock_file took, removing or emptying the lock file.
void unlock_file(const std::filesystem::path& path, std::intptr_t handle);

}  // namespace platform

}  // namespace ktx37
