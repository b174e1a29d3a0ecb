// ktx37ctl job run killed (SIGKILL) at moments spread over a press, against ktx37sim: the job
// file is whole after every kill, and the next run finishes the order with every row done.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include "files/table_file.h"
#include "job/job_file.h"
#include "pager/capcode.h"
#include "tests/cli/ktx37ctl_run.h"
#include "tests/job/job_fixture.h"
#include "tests/link/pty_rig.h"

namespace ktx37::test {
namespace {

class JobRunKilled : public CtlRun {
 protected:
  void SetUp() override {
    CtlRun::SetUp();
    ensure_core_app();
    if (const char* home = std::getenv("XDG_DATA_HOME")) saved_data_home_ = home;
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    Table pager = small_job().template_table;
    put_capcode(pager, 0, 1234567);
    ASSERT_EQ(write_pager_table_file(path("pager.tbl"), pager), "");
    sim_.start(KTX37SIM_PATH,
               {"--table", QString::fromStdString(path("pager.tbl")), "--link", QString::fromStdString(board())});
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
  }
  void TearDown() override {
    sim_.terminate();
    sim_.waitForFinished(5000);
    if (saved_data_home_) {
      ::setenv("XDG_DATA_HOME", saved_data_home_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    CtlRun::TearDown();
  }
  std::string board() const { return path("board"); }
  QStringList run_args() const {
    return {"job",  "run", QString::fromStdString(path("order.ktxjob")), "--port", QString::fromStdString(board()),
            "--yes"};
  }

  QProcess sim_;
  std::optional<std::string> saved_data_home_;
};

TEST_F(JobRunKilled, EveryKillLeavesAWholeJobAndTheNextRunFinishesIt) {
  ASSERT_EQ(save_job_file(path("order.ktxjob"), small_job(3)), "");
  // A press lasts about 2.5 s (read, write, read back): kills before, during and after the write.
  for (const int kill_after_ms : {150, 700, 1500, 2300, 2700, 3400}) {
    SCOPED_TRACE(kill_after_ms);
    QProcess ctl;
    ctl.start(QStringLiteral(KTX37CTL_PATH), run_args());
    ASSERT_TRUE(ctl.waitForStarted(5000));
    ctl.write("\n\n\n");
    ctl.waitForFinished(kill_after_ms);
    ctl.kill();
    ctl.waitForFinished(5000);
    const JobRead read = read_job_file(path("order.ktxjob"));
    ASSERT_TRUE(read.job) << read.error;
  }
  QProcess ctl;
  ctl.start(QStringLiteral(KTX37CTL_PATH), run_args());
  ASSERT_TRUE(ctl.waitForStarted(5000));
  ctl.write("\n\n\n\n\n\n");
  ctl.closeWriteChannel();
  ASSERT_TRUE(ctl.waitForFinished(60000));
  EXPECT_NE(ctl.readAllStandardOutput().indexOf("Every row of the job is done."), -1);

  const JobRead read = read_job_file(path("order.ktxjob"));
  ASSERT_TRUE(read.job) << read.error;
  for (const JobRow& row : read.job->rows) {
    EXPECT_EQ(row.state, RowState::Done);
    EXPECT_GE(row.attempts, 1);
    EXPECT_TRUE(row.recorded);
    EXPECT_EQ(row.copy.has_value(), true);
  }
  // Every row has its OK line in the record, naming the job and the row.
  std::istringstream record(slurp(path("data") + "/ktx37/programming-record.csv"));
  std::set<std::string> rows_ok;
  for (std::string line; std::getline(record, line);) {
    if (line.find(",job,") != std::string::npos && line.find(",OK,") != std::string::npos)
      rows_ok.insert(line.substr(line.rfind(",hospital,") + 1));
  }
  EXPECT_EQ(rows_ok, (std::set<std::string>{"hospital,1\r", "hospital,2\r", "hospital,3\r"}));
  EXPECT_FALSE(std::filesystem::exists(path("order.ktxjob.lock")));
}

}  // namespace
}  // namespace ktx37::test
