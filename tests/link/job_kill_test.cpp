// ktx37ctl job run killed (SIGKILL) at moments spread over a press, against ktx37sim: the job
// file and its labels PDF are whole after every kill, and the next runs finish the order with
// every row done and labelled once. The operator at the terminal does what a careful one does: a
// fresh pager for each row, the pager of a row left under way kept on the board, and "yes" when
// the run asks whether that is the pager that was being programmed.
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
    fresh_ = small_job().template_table;
    put_capcode(fresh_, 0, 1234567);
    ASSERT_EQ(write_pager_table_file(path("pager.tbl"), fresh_), "");
  }
  QStringList run_args() const {
    return {"job",
            "run",
            QString::fromStdString(path("order.ktxjob")),
            "--port",
            QString::fromStdString(board()),
            "--labels",
            QString::fromStdString(path("order.pdf"))};
  }
  // Puts the pager for the next run on the board and gives what the operator types: Enter, and
  // yes when the row under way finds its pager without its whole image.
  std::string next_run() {
    const JobRead read = read_job_file(path("order.ktxjob"));
    EXPECT_TRUE(read.job) << read.error;
    const auto next = read.job ? next_row_to_press(*read.job) : std::nullopt;
    if (!next || read.job->rows[*next].state != RowState::UnderWay) {
      start_sim(path("pager.tbl"));
      return "\n";
    }
    const Table kept = read_table_file(path("on-board.tbl")).file.table;
    start_sim(path("on-board.tbl"));
    return kept == read.job->rows[*next].image ? "\n" : "\nyes\n";
  }

  Table fresh_;
};

// What a tool says of the labels PDF: qpdf's check ("" when sound) and poppler's page count.
QString pdf_tool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(60000)) return program + " did not run";
  return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST_F(JobRunKilled, EveryKillLeavesAWholeJobAndTheNextRunsFinishIt) {
  ASSERT_EQ(save_job_file(path("order.ktxjob"), small_job(3)), "");
  // A press lasts about 2.5 s (read, write, read back): kills before, during and after the write.
  for (const int kill_after_ms : {150, 700, 1500, 2300, 2700, 3400}) {
    SCOPED_TRACE(kill_after_ms);
    const std::string typed = next_run();
    TypedTerminal keyboard;
    QProcess ctl;
    ctl.setStandardInputFile(QString::fromStdString(keyboard.device()));
    ctl.start(QStringLiteral(KTX37CTL_PATH), run_args());
    ASSERT_TRUE(ctl.waitForStarted(5000));
    keyboard.type(typed);
    keyboard.end();
    ctl.waitForFinished(kill_after_ms);
    ctl.kill();
    ctl.waitForFinished(5000);
    stop_sim();
    const JobRead read = read_job_file(path("order.ktxjob"));
    ASSERT_TRUE(read.job) << read.error;
    if (std::filesystem::exists(path("order.pdf"))) {
      const QString check = pdf_tool("qpdf", {"--check", QString::fromStdString(path("order.pdf"))});
      EXPECT_TRUE(check.contains("No syntax or stream encoding errors")) << check.toStdString();
    }
  }
  // One pager a run, until the order is done.
  Outcome last;
  for (int run = 0; run < 6 && last.out.find("Every row of the job is done.") == std::string::npos; ++run) {
    const std::string typed = next_run();
    last = run_typed(run_args(), typed, true);
    stop_sim();
  }
  EXPECT_NE(last.out.find("Every row of the job is done."), std::string::npos) << last.out << last.err;

  const JobRead read = read_job_file(path("order.ktxjob"));
  ASSERT_TRUE(read.job) << read.error;
  for (const JobRow& row : read.job->rows) {
    EXPECT_EQ(row.state, RowState::Done);
    EXPECT_GE(row.attempts, 1);
    EXPECT_TRUE(row.recorded);
    EXPECT_EQ(row.copy, fresh_);  // what its pager held before the first write
    EXPECT_TRUE(row.labelled);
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
