// The board commands of the built ktx37ctl against ktx37sim on a pseudo-terminal, run as an
// operator runs them: stderr holds the command's own lines and nothing else.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "files/table_file.h"
#include "link/board_link.h"
#include "table/start_table.h"
#include "tests/cli/ktx37ctl_run.h"
#include "tests/link/pty_rig.h"

namespace ktx37::test {
namespace {

// Each text on a line of its own.
std::string lines(std::initializer_list<const char*> texts) {
  std::string joined;
  for (const char* text : texts) joined += std::string(text) + "\n";
  return joined;
}

// A simulator with the start table in its pager, and the record kept in the test's folder.
class BoardCommandLines : public CtlRun {
 protected:
  void SetUp() override {
    CtlRun::SetUp();
    ensure_core_app();
    if (const char* home = std::getenv("XDG_DATA_HOME")) saved_data_home_ = home;
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    ASSERT_EQ(write_table_file(path("pager.tbl"), start_tbl(), 3, 1), "");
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

  QProcess sim_;
  std::optional<std::string> saved_data_home_;
};

TEST_F(BoardCommandLines, OnlyTheCommandsOwnLinesReachStderr) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"probe"}, lines({kStatusProbe})},
      {{"read", path("read.tbl")}, lines({kStatusProbe, kStatusRead})},
      {{"write", path("pager.tbl")},
       lines({kStatusProbe, kStatusWrite, kStatusRead, kStatusVerify, kMsgVerifySuccess})},
      {{"verify", path("pager.tbl")}, lines({kStatusProbe, kStatusRead, kStatusVerify, kMsgVerifySuccess})},
      {{"series", "--count", "1", path("pager.tbl")}, lines({kStatusProbe, kStatusWrite})},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--port", board()});
    SCOPED_TRACE(args.front());
    const Outcome outcome = run(args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, c.err);
  }
}

}  // namespace
}  // namespace ktx37::test
