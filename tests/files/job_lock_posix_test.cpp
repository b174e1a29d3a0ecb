// The lock of a job file between two programs: the second is told who holds it, and the lock of
// a holder that is killed is free at once.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/job_lock.h"
#include "table_file_dir.h"

namespace ktx37 {
namespace {

using JobLockProcessTest = test::TableFileDir;

TEST_F(JobLockProcessTest, AKilledHoldersLockIsFreeAgain) {
  const auto job = dir_ / "hospital.ktxjob";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LockAttempt held = take_job_lock(job, {"ann", "bench-2", "2026-12-13T10:42:07+01:00"});
    const char ok = held.lock ? 'y' : 'n';
    [[maybe_unused]] const auto n = ::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(ok, 'y');

  const LockAttempt refused = take_job_lock(job, {"bob", "bench-5", "2026-12-13T11:00:00+01:00"});
  EXPECT_FALSE(refused.lock);
  ASSERT_TRUE(refused.holder);
  EXPECT_EQ(in_use_text(*refused.holder), "in use by ann on bench-2 since 2026-12-13T10:42:07+01:00");

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  const LockAttempt taken = take_job_lock(job, {"bob", "bench-5", "2026-12-13T11:00:00+01:00"});
  EXPECT_TRUE(taken.lock) << taken.error;
}

// One job, one lock, whatever name it is opened by: two benches that reach the same job file
// through a link or another spelling of its path cannot both run it. A second name of the file
// itself (a hard link) cannot be told from another job by its path, and the first save would
// leave it with an old copy of the job: such a file is not run at all.
TEST_F(JobLockProcessTest, OneJobOneLockWhateverNameItIsOpenedBy) {
  namespace fs = std::filesystem;
  fs::create_directories(dir_ / "orders" / "sub");
  const auto job = dir_ / "orders" / "ward3.ktxjob";
  std::ofstream(job) << "{}";
  fs::create_symlink(job, dir_ / "bench2.ktxjob");
  fs::create_directory_symlink(dir_ / "orders", dir_ / "shared");
  LockAttempt held = take_job_lock(job, {"ann", "bench-2", "2026-12-13T10:42:07+01:00"});
  ASSERT_TRUE(held.lock) << held.error;
  for (const fs::path& name : {dir_ / "bench2.ktxjob", dir_ / "orders" / "sub" / ".." / "." / "ward3.ktxjob",
                               dir_ / "shared" / "ward3.ktxjob", dir_ / "shared" / ".." / "bench2.ktxjob"}) {
    SCOPED_TRACE(name.string());
    const LockAttempt second = take_job_lock(name, {"bob", "bench-5", "2026-12-13T11:00:00+01:00"});
    EXPECT_FALSE(second.lock);
    ASSERT_TRUE(second.holder);
    EXPECT_EQ(in_use_text(*second.holder), "in use by ann on bench-2 since 2026-12-13T10:42:07+01:00");
  }
  EXPECT_FALSE(fs::exists(dir_ / "bench2.ktxjob.lock"));
  held.lock.reset();

  fs::create_hard_link(job, dir_ / "copy.ktxjob");
  for (const fs::path& name : {job, dir_ / "copy.ktxjob"}) {
    SCOPED_TRACE(name.string());
    const LockAttempt refused = take_job_lock(name, {"bob", "bench-5", "2026-12-13T11:00:00+01:00"});
    EXPECT_FALSE(refused.lock);
    EXPECT_FALSE(refused.holder);
    EXPECT_EQ(refused.error, "The job " + name.string() +
                                 " cannot be locked: its file has 2 names (hard links), and each save would leave the "
                                 "other names with an old copy of the job. Keep one name and remove the others.");
  }
  fs::remove(dir_ / "copy.ktxjob");
  EXPECT_TRUE(take_job_lock(dir_ / "bench2.ktxjob", {"bob", "bench-5", "2026-12-13T11:00:00+01:00"}).lock);
}

}  // namespace
}  // namespace ktx37
