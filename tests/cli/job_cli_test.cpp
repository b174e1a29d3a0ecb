// ktx37ctl job run and job status as a shell sees them: usage errors, a job held by another
// program, a damaged job file, and the status of a job while it is held.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "files/job_lock.h"
#include "files/qt/system_folders.h"
#include "job/job_file.h"
#include "production/record_line.h"
#include "tests/cli/ktx37ctl_run.h"
#include "tests/job/job_fixture.h"

namespace ktx37::test {
namespace {

// Every test starts from a three-row job saved as order.ktxjob. Row 0 is done, with its image and
// one attempt; row 1 has a reason and one attempt; row 2 is untouched. The status checks below
// count this as done 1, failed 1, to do 1.
class JobCommands : public CtlRun {
 protected:
  void SetUp() override {
    CtlRun::SetUp();
    Job job = small_job(3);
    job.rows[0].state = RowState::Done;
    job.rows[0].image = row_image(job, 0);
    job.rows[0].attempts = 1;
    job.rows[1].reason = "Write Error !";
    job.rows[1].attempts = 1;
    // An empty string from save_job_file means the save succeeded. ASSERT stops the test before
    // any case runs against a job that was not written.
    ASSERT_EQ(save_job_file(path("order.ktxjob"), job), "");
  }
};

// Usage errors give status 2, and jobs that cannot be used give status 1. Each expected message is
// searched for inside stderr rather than compared whole.
TEST_F(JobCommands, UsageAndRefusals) {
  // The job file is cut off after its opening bracket, so it is not JSON.
  std::ofstream(path("damaged.ktxjob")) << "{\"format\": 1, \"rows\": [";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;  // in stderr (a painting command may add the platform's own notes)
  } cases[] = {
      {{"job", "run"}, 2, "ktx37ctl: "},
      {{"job", "run", path("order.ktxjob"), "--labels", "a.pdf", "--print", "p"},
       2,
       "ktx37ctl: --labels and --print cannot be used together"},
      {{"job", "run", path("order.ktxjob"), "--size", "1x1"}, 2, "ktx37ctl: unknown label size '1x1'"},
      {{"job", "run", path("damaged.ktxjob")},
       1,
       "ktx37ctl: The job file " + path("damaged.ktxjob") + " cannot be used: it is not JSON"},
      {{"job", "status", path("damaged.ktxjob")},
       1,
       "ktx37ctl: The job file " + path("damaged.ktxjob") + " cannot be used: it is not JSON"},
      {{"job", "status", path("missing.ktxjob")},
       1,
       "ktx37ctl: The job file " + path("missing.ktxjob") + " cannot be opened."},
  };
  for (const auto& c : cases) {
    // The last argument names the case in a failure.
    SCOPED_TRACE(c.args.back());
    const Outcome outcome = run(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
  }
}

TEST_F(JobCommands, AHeldJobIsNotRunButItsStatusIsShown) {
  // Taking the lock here makes the job look in use by another program. The user, host and time
  // given to the lock come back in the refusal.
  const LockAttempt held = take_job_lock(path("order.ktxjob"), {"ann", "bench-2", "2026-12-13T10:42:07+01:00"});
  ASSERT_TRUE(held.lock) << held.error;
  const Outcome refused = run({"job", "run", path("order.ktxjob"), "--port", path("no-board")});
  EXPECT_EQ(refused.status, 1);
  // stderr is compared whole, so the refusal must be the only text written there.
  EXPECT_EQ(refused.err, "ktx37ctl: The job " + path("order.ktxjob") +
                             " is in use by ann on bench-2 since 2026-12-13T10:42:07+01:00; it can only be read.\n");
  // A second bench that reaches the same job through a link is refused too.
  fs::create_symlink(path("order.ktxjob"), path("bench2.ktxjob"));
  // The link has a different name, so the refusal shows that the lock is found through the file
  // the link leads to.
  const Outcome via_link = run({"job", "run", path("bench2.ktxjob"), "--port", path("no-board")});
  EXPECT_EQ(via_link.status, 1);
  EXPECT_NE(via_link.err.find(" is in use by ann on bench-2 since "), std::string::npos) << via_link.err;

  // Status only reads the job, so it succeeds while the lock is held.
  const Outcome status = run({"job", "status", path("order.ktxjob")});
  EXPECT_EQ(status.status, 0) << status.err;
  // rfind at position 0 checks that the output begins with the summary line.
  EXPECT_EQ(status.out.rfind("Job hospital: 3 rows, done 1, failed 1, to do 1\n", 0), 0u) << status.out;
  EXPECT_NE(status.out.find("(Write Error !)"), std::string::npos) << status.out;

  // The JSON form must give the same counts as the text form, plus the reason of row 1.
  const Outcome json = run({"job", "status", "--json", path("order.ktxjob")});
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  EXPECT_EQ(doc.value("done").toInt(), 1);
  EXPECT_EQ(doc.value("failed").toInt(), 1);
  EXPECT_EQ(doc.value("to_do").toInt(), 1);
  EXPECT_EQ(doc.value("rows").toArray().at(1).toObject().value("reason").toString(), "Write Error !");
}

// Labels, delivery lists and traces go into files of their own: never over the job itself, the
// programming record or another kind of file, whatever name leads to them.
TEST_F(JobCommands, NothingIsWrittenOverTheFilesTheJobKeeps) {
  // The user data variable is pointed into the test folder, so the programming record is looked
  // for there. Its old value is put back after the cases.
  const QByteArray saved_data = qgetenv(platform::kUserDataVariable);
  qputenv(platform::kUserDataVariable, QByteArray::fromStdString(path("data")));
  const fs::path record = dir_ / "data" / "ktx37" / kRecordFileName;
  fs::create_directories(record.parent_path());
  std::ofstream(record, std::ios::binary) << "the record\n";
  std::ofstream(path("hospital.tbl"), std::ios::binary) << "a table";
  // A link with a PDF name that leads to the job: the target's name alone must not let a write
  // through.
  fs::create_symlink(path("order.ktxjob"), path("order-link.pdf"));
  const std::string job = path("order.ktxjob");
  const std::string job_bytes = slurp(job);
  // Each case aims an output (labels, export, the labels command, a trace) at a file the job
  // keeps, or at a table that is no PDF. After every case, the job, the record and the table must
  // keep their bytes.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"job", "run", job, "--labels", job}, "--labels " + job + ": it is the job file"},
      {{"job", "run", job, "--labels", path("order-link.pdf")}, ": it is the job file"},
      {{"job", "run", job, "--labels", record.string()}, ": it is the programming record"},
      {{"job", "run", job, "--labels", path("hospital.tbl")}, path("hospital.tbl") + ": it is not a PDF"},
      {{"job", "export", job, path("order-link.pdf"), "--force"}, path("order-link.pdf") + ": it is the job file"},
      {{"job", "export", job, record.string(), "--force"}, ": it is the programming record"},
      {{"job", "labels", job, path("order-link.pdf"), "--force"}, ": it is the job file"},
      {{"job", "run", job, "--port", path("no-board"), "--no-record", "--trace", job}, "it is the job file"},
  };
  for (const auto& c : cases) {
    // The subcommand and its target name each case in a failure.
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    const Outcome outcome = run(c.args);
    EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    EXPECT_EQ(slurp(job), job_bytes);
    EXPECT_EQ(slurp(record), "the record\n");
    EXPECT_EQ(slurp(path("hospital.tbl")), "a table");
  }
  qputenv(platform::kUserDataVariable, saved_data);
}

}  // namespace
}  // namespace ktx37::test
