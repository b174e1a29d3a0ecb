// ktx37ctl job run killed (SIGKILL) at moments spread over a press, against ktx37sim: the job
// file and its labels PDF are whole after every kill, and the next run finishes the order with
// every row done and labelled once.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <set>
#include <sstream>

#include "files/table_file.h"
#include "job/job_file.h"
#include "pager/capcode.h"
#include "tests/job/job_fixture.h"
#include "tests/link/ctl_with_sim.h"

namespace ktx37::test {
namespace {

class JobRunKilled : public CtlWithSim {
 protected:
  void SetUp() override {
    CtlWithSim::SetUp();
    Table pager = small_job().template_table;
    put_capcode(pager, 0, 1234567);
    ASSERT_EQ(write_pager_table_file(path("pager.tbl"), pager), "");
    start_sim(path("pager.tbl"));
  }
  QStringList run_args() const {
    return {
        "job",   "run",      QString::fromStdString(path("order.ktxjob")), "--port", QString::fromStdString(board()),
        "--yes", "--labels", QString::fromStdString(path("order.pdf"))};
  }
};

// What a tool says of the labels PDF: qpdf's check ("" when sound) and poppler's page count.
QString pdf_tool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(60000)) return program + " did not run";
  return QString::fromUtf8(tool.readAllStandardOutput());
}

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
    if (std::filesystem::exists(path("order.pdf"))) {
      const QString check = pdf_tool("qpdf", {"--check", QString::fromStdString(path("order.pdf"))});
      EXPECT_TRUE(check.contains("No syntax or stream encoding errors")) << check.toStdString();
    }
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
    EXPECT_TRUE(row.labelled);
    EXPECT_EQ(row.copy.has_value(), true);
  }
  // Each pager's label once: a label written just before a kill is not added again.
  const QString info = pdf_tool("pdfinfo", {QString::fromStdString(path("order.pdf"))});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\n"))) << info.toStdString();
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
