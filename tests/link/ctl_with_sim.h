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
#include "tests/link/typed_terminal.h"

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
    sim_.start(KTX37SIM_PATH, {"--table", QString::fromStdString(pager_file), "--link", QString::fromStdString(board()),
                               "--save", QString::fromStdString(path("on-board.tbl"))});
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
  }
  // Stops the simulator; the pager it had is in path("on-board.tbl").
  void stop_sim() {
    sim_.terminate();
    ASSERT_TRUE(sim_.waitForFinished(5000));
  }
  std::string board() const { return path("board"); }

  // ktx37ctl with `typed` on its standard input: on a terminal, line by line and then Ctrl+D,
  // as an operator types; else through a pipe that ends after it.
  Outcome run_typed(const QStringList& args, const std::string& typed, bool terminal) {
    QProcess ctl;
    std::optional<TypedTerminal> keyboard;
    if (terminal) {
      keyboard.emplace();
      ctl.setStandardInputFile(QString::fromStdString(keyboard->device()));
    }
    ctl.start(QStringLiteral(KTX37CTL_PATH), args);
    if (!ctl.waitForStarted(5000)) return {};
    if (terminal) {
      keyboard->type(typed);
      keyboard->end();
    } else {
      ctl.write(typed.data(), static_cast<qint64>(typed.size()));
      ctl.closeWriteChannel();
    }
    if (!ctl.waitForFinished(60000)) return {};
    Outcome r;
    if (ctl.exitStatus() == QProcess::NormalExit) r.status = ctl.exitCode();
    r.out = ctl.readAllStandardOutput().toStdString();
    r.err = ctl.readAllStandardError().toStdString();
    return r;
  }

 private:
  QProcess sim_;
  std::optional<std::string> saved_data_home_;
};

}  // namespace ktx37::test
