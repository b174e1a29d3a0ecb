// The lock of a job file: one holder at a time, who holds it told to the others, and a lock
// left by a program that ended is free again.

#include "files/job_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "table_file_dir.h"

namespace ktx37 {
namespace {

using JobLockTest = test::TableFileDir;

// The three fields (user, host, since) are what in_use_text and the refusal message are built
// from.
const LockHolder kAnn{"ann", "bench-2", "2026-12-13T10:42:07+01:00"};
const LockHolder kBob{"bob", "bench-5", "2026-12-13T11:00:00+01:00"};

TEST_F(JobLockTest, ASecondHolderIsToldWhoHoldsTheJobUntilItIsGivenUp) {
  const auto job = dir_ / "hospital.ktxjob";
  LockAttempt first = take_job_lock(job, kAnn);
  ASSERT_TRUE(first.lock) << first.error;
  // The lock is a separate file beside the job, named after it with ".lock" added.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "hospital.ktxjob.lock"));

  const LockAttempt second = take_job_lock(job, kBob);
  EXPECT_FALSE(second.lock);
  ASSERT_TRUE(second.holder);
  EXPECT_EQ(second.holder->user, "ann");
  EXPECT_EQ(second.error, "The job " + job.string() +
                              " is in use by ann on bench-2 since 2026-12-13T10:42:07+01:00; it can only be read.");

  // Resetting the lock gives it up; afterwards kBob takes it, and kAnn is then told that bob holds
  // it.
  first.lock.reset();
  const LockAttempt third = take_job_lock(job, kBob);
  ASSERT_TRUE(third.lock) << third.error;
  EXPECT_EQ(take_job_lock(job, kAnn).holder->user, "bob");
}

TEST_F(JobLockTest, ALockFileLeftBehindIsTakenOver) {
  const auto job = dir_ / "hospital.ktxjob";
  // A lock file in the holder format (user, host and time, one per line) with no program behind
  // it; take_job_lock still succeeds and records the new holder.
  std::ofstream(lock_path_of(job)) << "ann\nbench-2\n2026-12-01T08:00:00+01:00\n";
  const LockAttempt attempt = take_job_lock(job, kBob);
  ASSERT_TRUE(attempt.lock) << attempt.error;
  EXPECT_EQ(take_job_lock(job, kAnn).holder->user, "bob");
}

TEST_F(JobLockTest, AFolderThatCannotHoldTheLockIsTold) {
  const auto job = dir_ / "missing" / "hospital.ktxjob";
  const LockAttempt attempt = take_job_lock(job, kAnn);
  EXPECT_FALSE(attempt.lock);
  EXPECT_FALSE(attempt.holder);
  // rfind at position 0 checks only the prefix; the system's reason follows in parentheses.
  EXPECT_EQ(attempt.error.rfind("The job " + job.string() + " cannot be locked (", 0), 0u) << attempt.error;
}

}  // namespace
}  // namespace ktx37
