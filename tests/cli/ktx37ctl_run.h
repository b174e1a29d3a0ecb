#pragma once
// Runs the built ktx37ctl in a fresh folder per test and collects its exit status and output.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <QProcess>
#include <QStringList>
#else
#include <sys/wait.h>
#endif

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ktx37::test {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CtlRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("ktx37_ctl_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
                                        info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

#ifdef _WIN32
  // Windows: the arguments as UTF-8 text, through the system's own quoting.
  Outcome run(const std::vector<std::string>& args) {
    QStringList arguments;
    for (const auto& a : args) arguments << QString::fromStdString(a);
    QProcess ctl;
    ctl.start(QStringLiteral(KTX37CTL_PATH), arguments);
    ctl.closeWriteChannel();  // no console on stdin: nothing waits for a key
    Outcome r;
    if (!ctl.waitForFinished(-1)) {
      // Say why, so that a program that did not start is told apart from one that printed nothing.
      r.err = "not run: " + ctl.errorString().toStdString();
      return r;
    }
    if (ctl.exitStatus() == QProcess::NormalExit) r.status = ctl.exitCode();
    // Lines end in CR LF on Windows' console streams.
    r.out = ctl.readAllStandardOutput().replace("\r\n", "\n").toStdString();
    r.err = ctl.readAllStandardError().replace("\r\n", "\n").toStdString();
    return r;
  }
#else
  // Unix: every argument byte for byte, through the shell. as_nobody runs it as an
  // unprivileged user, for what root may always do.
  Outcome run(const std::vector<std::string>& args, bool as_nobody = false) {
    std::string cmd = as_nobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    cmd += "'" KTX37CTL_PATH "'";
    for (const auto& a : args) cmd += " '" + a + "'";
    // No terminal on stdin: nothing waits for a key.
    cmd += " </dev/null >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
    Outcome r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(dir_ / "out");
    r.err = slurp(dir_ / "err");
    return r;
  }
#endif
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The smoke tests of the built program, in several files.
class Ktx37ctl : public CtlRun {};

}  // namespace ktx37::test
