// What ktx37ctl tells of the ports it tried, run as a program on pseudo-terminals: the list
// of ports, and why each one did not lead to the board.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QProcess>
#include <QSerialPort>

#include "tests/link/pty_rig.h"

namespace ktx37::test {
namespace {

struct Outcome {
  int status;
  QString out;
  QString err;
};

// ktx37ctl with KTX37_PORTS set to `ports`; as the unprivileged user nobody when asked.
Outcome ktx37ctl(const QStringList& args, const std::string& ports, bool as_nobody = false) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KTX37_PORTS", QString::fromStdString(ports));
  env.insert("LC_ALL", "C.UTF-8");
  QProcess process;
  process.setProcessEnvironment(env);
  if (as_nobody) {
    process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", KTX37CTL_PATH} + args);
  } else {
    process.start(KTX37CTL_PATH, args);
  }
  EXPECT_TRUE(process.waitForFinished(30000));
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

// The row of port `number` in a listing; empty when there is none.
QString row_of(const QString& listing, int number) {
  for (const QString& line : listing.split('\n')) {
    if (line.startsWith(QString::number(number) + ' ')) return line;
  }
  return {};
}

class CliPorts : public PtyBoardsTest {};

TEST_F(CliPorts, PortsListsAndProbesInScanOrderAndVerboseTellsThemOnSuccess) {
  boards.add(blank_table(), silent());
  boards.add(blank_table());
  const std::string ports = boards.port_list();
  struct Case {
    QStringList args;
    bool listing_on_stdout;        // else on stderr
    std::vector<QString> results;  // per port; none: no result column
  };
  const Case cases[] = {
      {{"ports"}, true, {}},
      {{"ports", "--probe"}, true, {"no answer within 200 ms", "the board answers"}},
      {{"probe", "--verbose"}, false, {"no answer within 200 ms", "the board answers"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome run = ktx37ctl(c.args, ports);
    EXPECT_EQ(run.status, 0);
    const QString& listing = c.listing_on_stdout ? run.out : run.err;
    EXPECT_EQ(listing.contains("Result"), !c.results.empty());
    for (int number = 1; number <= 2; ++number) {
      const QString row = row_of(listing, number);
      EXPECT_TRUE(row.contains(QString::fromStdString(boards.devices().at(number - 1)))) << row.toStdString();
      if (!c.results.empty()) { EXPECT_TRUE(row.endsWith(c.results.at(number - 1))) << row.toStdString(); }
    }
  }
  // Without --verbose a found board needs no list; with the board gone, --probe fails.
  EXPECT_FALSE(ktx37ctl({"probe"}, ports).err.contains("Port "));
  EXPECT_EQ(ktx37ctl({"ports", "--probe"}, boards.devices().at(0)).status, 1);
}

// A port the user may not open, one that another program holds, a silent one and a missing
// one: the message stays, and the details say what happened on each.
TEST_F(CliPorts, NoBoardTellsWhyEachPortWasOfNoUse) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand a terminal to another group and run as nobody";
  const group* dialout = ::getgrnam("dialout");
  ASSERT_NE(dialout, nullptr);
  const gid_t dialout_gid = dialout->gr_gid;

  const std::string denied = boards.add(blank_table()).device();
  const std::string busy = boards.add(blank_table()).device();
  const std::string quiet = boards.add(blank_table(), silent()).device();
  const std::string missing = "/dev/ktx37-no-such-port";
  ASSERT_EQ(::chown(denied.c_str(), 0, dialout_gid), 0);
  ASSERT_EQ(::chmod(denied.c_str(), 0660), 0);
  ASSERT_EQ(::chmod(busy.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(quiet.c_str(), 0666), 0);
  QSerialPort holder(QString::fromStdString(busy));  // another program's hold on the port
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite));

  const Outcome run = ktx37ctl({"probe"}, denied + ":" + busy + ":" + quiet + ":" + missing, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("The Board is not responding!\n"));
  const std::pair<std::string, QString> expected[] = {
      {denied, "permission denied"},
      {busy, "in use by another program"},
      {quiet, "no answer within 200 ms"},
      {missing, "cannot be opened: No such file or directory"},
  };
  for (int number = 1; number <= 4; ++number) {
    const auto& [device, result] = expected[number - 1];
    const QString row = row_of(run.err, number);
    EXPECT_TRUE(row.contains(QString::fromStdString(device))) << row.toStdString();
    EXPECT_TRUE(row.endsWith(result)) << row.toStdString();
  }
  EXPECT_TRUE(
      run.err.contains("the group \"dialout\" owns the device; join it with \"sudo usermod -aG dialout $USER\""))
      << run.err.toStdString();
  EXPECT_EQ(boards[2].frames_answered(), 0);
}

}  // namespace
}  // namespace ktx37::test
