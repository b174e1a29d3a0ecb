// The board commands of the built ktx37ctl against ktx37sim on a pseudo-terminal, run as an
// operator runs them: stderr holds the command's own lines and nothing else.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <initializer_list>

#include "files/table_file.h"
#include "link/board_link.h"
#include "table/start_table.h"
#include "tests/link/ctl_with_sim.h"

namespace ktx37::test {
namespace {

// Each text on a line of its own.
std::string lines(std::initializer_list<const char*> texts) {
  std::string joined;
  for (const char* text : texts) joined += std::string(text) + "\n";
  return joined;
}

// A simulator with the start table in its pager, and the record kept in the test's folder.
class BoardCommandLines : public CtlWithSim {
 protected:
  void SetUp() override {
    CtlWithSim::SetUp();
    ASSERT_EQ(write_table_file(path("pager.tbl"), start_tbl(), 3, 1), "");
    start_sim(path("pager.tbl"));
  }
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
