// A job shared out between benches: its parts are saved before the job is marked as split, a
// failure on the way leaves no part and the job as it was, and a job once split is not split
// (or run) again.

#include "job/split_job.h"

#include <gtest/gtest.h>

#include "job/job_file.h"
#include "tests/job/job_fixture.h"

namespace ktx37 {
namespace {

using SplitFiles = test::JobDir;

TEST_F(SplitFiles, PartsAreSavedBeforeTheMarkAndNoneIsLeftWhenASaveFails) {
  const struct {
    const char* what;
    std::string failing;  // the file name whose save fails; empty: none
    std::string error;    // the start of the refusal
  } cases[] = {
      {"every save", "", ""},
      {"the second part", "ward3-2.ktxjob", "disk full No part was left."},
      {"the mark on the job", "ward3.ktxjob",
       "ward3.ktxjob cannot be marked as split (disk full): its parts were removed again, and the job is as it was."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Job job = test::small_job(4);
    const auto path = dir_ / "ward3.ktxjob";
    ASSERT_EQ(save_job_file(path, job), "");
    const std::string before = test::slurp_text(path);
    const std::vector<std::filesystem::path> parts = {dir_ / "ward3-1.ktxjob", dir_ / "ward3-2.ktxjob"};
    std::vector<std::string> saved;
    const SaveJob save = [&](const std::filesystem::path& file, const Job& what) {
      saved.push_back(file.filename().string());
      return file.filename() == c.failing ? std::string("disk full") : save_job_file(file, what);
    };
    const std::string error = save_split(job, path, split_job(job, 2), parts, "2026-12-13T10:42:07+01:00", save);

    if (c.failing.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(saved, (std::vector<std::string>{"ward3-1.ktxjob", "ward3-2.ktxjob", "ward3.ktxjob"}));
      const JobRead marked = read_job_file(path);
      ASSERT_TRUE(marked.job) << marked.error;
      ASSERT_TRUE(marked.job->split);
      EXPECT_EQ(marked.job->split->parts, (std::vector<std::string>{"ward3-1.ktxjob", "ward3-2.ktxjob"}));
      EXPECT_EQ(marked.job->split->time, "2026-12-13T10:42:07+01:00");
      EXPECT_EQ(marked.job->rows.size(), 4u);
      for (const auto& part : parts) EXPECT_TRUE(read_job_file(part).job) << part;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_EQ(test::slurp_text(path), before);
      for (const auto& part : parts) EXPECT_FALSE(std::filesystem::exists(part)) << part;
    }
    std::filesystem::remove(path);
    for (const auto& part : parts) std::filesystem::remove(part);
  }
}

TEST(SplitJob, AJobSplitBeforeIsNotSplitAgain) {
  Job job = test::small_job(4);
  job.split = JobSplit{{"ward3-1.ktxjob", "ward3-2.ktxjob", "ward3-3.ktxjob"}, "2026-12-13T10:42:07+01:00"};
  const SplitJob again = split_job(job, 2);
  EXPECT_TRUE(again.parts.empty());
  EXPECT_EQ(again.error,
            "it was split into ward3-1.ktxjob, ward3-2.ktxjob and ward3-3.ktxjob on 2026-12-13 at 10:42: run the "
            "parts instead");
  EXPECT_EQ(split_refusal(job), again.error);
  EXPECT_EQ(run_refusal(job), again.error);
  job.split.reset();
  EXPECT_EQ(split_refusal(job), "");
  EXPECT_EQ(split_job(job, 2).error, "");
  EXPECT_EQ(run_refusal(job), "");
}

// A job whose order went into the shop is run there: its file is neither split nor run.
TEST(SplitJob, AJobPushedIntoTheShopIsNotSplit) {
  Job job = test::small_job(4);
  job.pushed = JobPushed{"postgresql://bench@shop/ktx37", "ward3", "2026-12-14T01:50:07+01:00"};
  const SplitJob split = split_job(job, 2);
  EXPECT_TRUE(split.parts.empty());
  EXPECT_EQ(split.error,
            "it was pushed as order ward3 in the shop postgresql://bench@shop/ktx37 on 2026-12-14 at 01:50: run the "
            "order from the shop instead");
  EXPECT_EQ(pushed_refusal(job), split.error);
  EXPECT_EQ(run_refusal(job), split.error);
  EXPECT_EQ(split_refusal(job), "");
}

}  // namespace
}  // namespace ktx37
