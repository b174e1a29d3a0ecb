#pragma once
// The built ktx37ctl against ktx37sim on a pseudo-terminal, as an operator runs them: the
// simulator starts with a pager table of the test's choice, and the programming record is kept
// in the test's own folder.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/cli/ktx37ctl_run.h"
#include "tests/link/pty_rig.h"

namespace ktx37::test {

class CtlWithSim : public CtlRun {
 protected:
  void SetUp() override {
    CtlRun::SetUp();
    ensure_core_app();
    if (const char* home = std::getenv("XDG_DATA_HOME")) saved_data_home_ = home;
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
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

  // Starts the simulator with the pager of the table file `pager_file`, on board().
  void start_sim(const std::string& pager_file) {
    sim_.start(KTX37SIM_PATH,
               {"--table", QString::fromStdString(pager_file), "--link", QString::fromStdString(board())});
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
  }
  std::string board() const { return path("board"); }

 private:
  QProcess sim_;
  std::optional<std::string> saved_data_home_;
};

}  // namespace ktx37::test
