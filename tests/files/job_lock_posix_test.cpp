// The lock of a job file between two programs: the second is told who holds it, and the lock of
// a holder that is killed is free at once.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ktx37
