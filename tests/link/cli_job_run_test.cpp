// ktx37ctl job run against ktx37sim as an operator answers it at the bench: the pager of a
// done row put back on the board is written only when "yes" is typed on a terminal (--yes
// answers the band question only), and then the earlier row is to do again and its label void.
#include <gtest/gtest.h>

#include "files/table_file.h"
#include "job/job_file.h"
#include "tests/job/job_fixture.h"
#include "tests/link/ctl_with_sim.h"

namespace ktx37::test {
namespace {

class JobRunAsked : public CtlWithSim {
 protected:
  // The order with row 1 done and its pager put back on the board.
  void SetUp() override {
    CtlWithSim::SetUp();
    job_ = small_job(2);
    mark_done(job_, 0);
    job_.rows[0].recorded = true;
    ASSERT_EQ(write_pager_table_file(path("pager.tbl"), row_image(job_, 0)), "");
  }
  QStringList run_args(const QStringList& options) const {
    return QStringList{"job", "run", QString::fromStdString(path("order.ktxjob")), "--port",
                       QString::fromStdString(board())} +
           options;
  }
  Table on_board() const { return read_table_file(path("on-board.tbl")).file.table; }
  Job saved() const { return read_job_file(path("order.ktxjob")).job.value_or(Job{}); }

  Job job_;
};

TEST_F(JobRunAsked, APagerPutBackIsWrittenOnlyWhenYesIsTypedOnATerminal) {
  const struct {
    const char* what;
    QStringList options;
    std::string typed;
    bool terminal;
    bool written;
    const char* told;  // on stderr
  } cases[] = {
      {"--yes, no terminal",
       {"--yes"},
       "\n",
       false,
       false,
       "No (no terminal to ask; only yes typed on a terminal answers Yes)"},
      {"--yes, Enter on a terminal", {"--yes"}, "\n\n", true, false, "(--yes does not answer this)"},
      {"y on a terminal", {}, "\ny\n", true, false, "Type yes to go on; anything else is No:"},
      {"yes on a terminal", {}, "\nyes\n", true, true, "Type yes to go on; anything else is No:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(save_job_file(path("order.ktxjob"), job_), "");
    start_sim(path("pager.tbl"));
    const Outcome run = run_typed(run_args(c.options), c.typed, c.terminal);
    stop_sim();
    EXPECT_NE(run.err.find("This pager was programmed as row 1 "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    const Job after = saved();
    ASSERT_EQ(after.rows.size(), 2u);
    if (c.written) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_NE(run.out.find("PASS  row 2\n"), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("VOID  The label of row 1 (0001000) is void: its pager was programmed again as row 2 at "),
                std::string::npos)
          << run.out;
      EXPECT_EQ(on_board(), row_image(job_, 1));
      EXPECT_EQ(after.rows[0].state, RowState::ToDo);
      EXPECT_EQ(after.rows[1].state, RowState::Done);
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.out.find("FAIL  row 2: This pager was programmed as row 1"), std::string::npos) << run.out;
      EXPECT_EQ(run.out.find("VOID"), std::string::npos) << run.out;
      EXPECT_EQ(on_board(), row_image(job_, 0));
      EXPECT_EQ(after.rows[0].state, RowState::Done);
      EXPECT_EQ(after.rows[1].state, RowState::ToDo);
    }
  }
}

}  // namespace
}  // namespace ktx37::test
