// ktx37ctl --trace and KTX37_TRACE, run as a program against ktx37sim on a pseudo-terminal
// behind a silent port: the kinds and counts of the lines of probe, read and write.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "files/table_file.h"
#include "link/line_trace.h"
#include "table/start_table.h"
#include "tests/link/pty_rig.h"
#include "version.h"

namespace ktx37::test {
namespace {

struct CtlResult {
  int status;
  QString out;
  QString err;
};

// A file that cannot be opened yields an empty vector, so counting its lines gives zero.
std::vector<std::string> lines_of(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a line is: "header", "outcome: ..." or the kind of frame of a block ("probe",
// "read reply", ...; "block" when it holds none).
std::string kind_of(const std::string& line) {
  // Group 2 takes the lowercase words after the hex bytes; the lazy byte group leaves the two
  // spaces that separate them, and a block line with no such words leaves group 2 unmatched.
  static const std::regex block(R"(^ *\d+ ms  .+  (sent|received) +\d+ bytes?  [0-9A-F ]+?(?:  ([a-z ]+).*)?$)");
  static const std::regex outcome(R"(^ *\d+ ms  outcome  (.+)$)");
  std::smatch m;
  if (line.starts_with("ktx37ctl ")) return "header";
  if (std::regex_match(line, m, outcome)) return "outcome: " + m[1].str();
  if (!std::regex_match(line, m, block)) return "?";
  std::string kind = m[2].matched ? m[2].str() : "block";
  // The words run up to the first character that is neither a lowercase letter nor a space, so a
  // kind followed by " address" and a number would be "read reply address " before the cut and
  // "read reply" after it.
  if (const auto address = kind.find(" address"); address != std::string::npos) kind.resize(address);
  return kind;
}

// Lines of no known shape count under "?", so a stray line makes the map comparisons fail instead
// of disappearing.
std::map<std::string, int> kinds(const std::vector<std::string>& lines) {
  std::map<std::string, int> counted;
  for (const std::string& line : lines) ++counted[kind_of(line)];
  return counted;
}

// The silent board is the first port and the simulator the second, so every command tries the
// silent port first; that is why each section expects two "probe" lines but only one "probe
// answer".
class CliTrace : public PtyBoardsTest {
 protected:
  void SetUp() override {
    boards.add(blank_table(), silent());
    sim_.start(KTX37SIM_PATH, QStringList{});
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
    // The simulator prints its device path as its first line; waiting for that line means the
    // pseudo-terminal exists before ports_ is built from it.
    sim_device_ = QString::fromLocal8Bit(sim_.readLine()).trimmed().toStdString();
    ports_ = boards.devices().at(0) + ":" + sim_device_;
    ASSERT_EQ(write_table_file(path("start.tbl"), start_tbl(), 3, 1), "");
  }
  void TearDown() override {
    sim_.terminate();
    sim_.waitForFinished(5000);
  }

  // ktx37ctl over the silent port and the simulator, with KTX37_TRACE set when `variable` is.
  CtlResult ktx37ctl(const QStringList& args, const std::string& variable = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KTX37_PORTS", QString::fromStdString(ports_));
    // With XDG_DATA_HOME in the temporary folder, the programming record is created at
    // data/ktx37/programming-record.csv there, not in the user's data.
    env.insert("XDG_DATA_HOME", dir_.filePath("data"));
    env.insert("LC_ALL", "C.UTF-8");
    // The inherited variable is removed first, so a setting from outside cannot add a trace to
    // runs that ask for none.
    env.remove(kTraceVariable);
    if (!variable.empty()) env.insert(kTraceVariable, QString::fromStdString(variable));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(KTX37CTL_PATH, args);
    // On timeout the test records a failure but still returns whatever status and output the
    // process has.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
  }
  std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
  QProcess sim_;
  std::string sim_device_;
  std::string ports_;
};

TEST_F(CliTrace, ProbeReadAndWriteAppendTheirLinesToOneFile) {
  const std::string trace = path("trace.txt");
  const QString file = QString::fromStdString(trace);
  ASSERT_EQ(ktx37ctl({"probe", "--trace", file}).status, 0);
  // --no-record keeps read and write away from the programming record, so the trace file is the
  // only file these runs share.
  ASSERT_EQ(ktx37ctl({"read", "--no-record", "--trace", file, QString::fromStdString(path("pager.tbl"))}).status, 0);
  ASSERT_EQ(ktx37ctl({"write", "--no-record", "--trace", file, QString::fromStdString(path("start.tbl"))}).status, 0);

  // One section per command, each from its first line.
  std::vector<std::vector<std::string>> sections;
  for (const std::string& line : lines_of(trace)) {
    if (kind_of(line) == "header") sections.emplace_back();
    // The trace must begin with a header line; a line before any header stops the test.
    ASSERT_FALSE(sections.empty()) << line;
    sections.back().push_back(line);
  }
  ASSERT_EQ(sections.size(), 3u);
  // Each header starts with the program name, its version and the command name, each followed by a
  // space.
  const std::string program = std::string("ktx37ctl ") + KTX37_VERSION + ' ';
  EXPECT_TRUE(sections[0][0].starts_with(program + "probe ")) << sections[0][0];
  EXPECT_TRUE(sections[1][0].starts_with(program + "read ")) << sections[1][0];
  EXPECT_TRUE(sections[2][0].starts_with(program + "write ")) << sections[2][0];

  using Kinds = std::map<std::string, int>;
  EXPECT_EQ(kinds(sections[0]), (Kinds{{"header", 1}, {"probe", 2}, {"probe answer", 1}, {"outcome: probe ok", 1}}));
  EXPECT_EQ(kinds(sections[1]), (Kinds{{"header", 1},
                                       {"probe", 2},
                                       {"probe answer", 1},
                                       {"read request", 2},
                                       {"read reply", 2},
                                       {"outcome: read ok", 1}}));
  // Thirty-two writes, each acknowledged, are followed by two read requests and replies for the
  // check, and the outcome quotes the message shown for a good write.
  EXPECT_EQ(kinds(sections[2]), (Kinds{{"header", 1},
                                       {"probe", 2},
                                       {"probe answer", 1},
                                       {"write request", 32},
                                       {"write acknowledgement", 32},
                                       {"read request", 2},
                                       {"read reply", 2},
                                       {"outcome: write ok: \"Verify Success!\"", 1}}));
  for (const auto& section : sections) {
    for (const std::string& line : section) {
      if (kind_of(line) == "read reply") { EXPECT_TRUE(line.ends_with(", checksum ok")) << line; }
      if (kind_of(line) == "probe answer" || kind_of(line).starts_with("write")) {
        // The device is matched between its two-space separators, so the probe answer and every
        // write line must name the simulator and not the silent port.
        EXPECT_NE(line.find("  " + sim_device_ + "  "), std::string::npos) << line;
      }
    }
  }
  // The outcome comes last; the writes follow their acknowledgements one by one.
  EXPECT_TRUE(kind_of(sections[2].back()).starts_with("outcome"));
  // Indices 1 to 3 hold the two probes and the probe answer, so 4 and 5 are the first write
  // request and its acknowledgement.
  EXPECT_EQ(kind_of(sections[2][4]), "write request");
  EXPECT_EQ(kind_of(sections[2][5]), "write acknowledgement");
}

TEST_F(CliTrace, SeriesTracesEachPressAndPortsEachProbe) {
  const std::string series = path("series.txt");
  const std::string ports = path("ports.txt");
  ASSERT_EQ(ktx37ctl({"series", "--count", "2", "--no-record", "--trace", QString::fromStdString(series),
                      QString::fromStdString(path("start.tbl"))})
                .status,
            0);
  ASSERT_EQ(ktx37ctl({"ports", "--probe", "--trace", QString::fromStdString(ports)}).status, 0);

  using Kinds = std::map<std::string, int>;
  // Series probes once, then each of the two presses writes 32 blocks with acknowledgements (64 in
  // all) and logs its own outcome; unlike write, there are no read requests.
  EXPECT_EQ(kinds(lines_of(series)), (Kinds{{"header", 1},
                                            {"probe", 2},
                                            {"probe answer", 1},
                                            {"write request", 64},
                                            {"write acknowledgement", 64},
                                            {"outcome: series ok", 2}}));
  EXPECT_EQ(kinds(lines_of(ports)),
            (Kinds{{"header", 1}, {"probe", 2}, {"probe answer", 1}, {"outcome: probe ok", 1}}));
}

TEST_F(CliTrace, TheOptionWinsOverTheVariableAndNothingElseChanges) {
  const std::string by_variable = path("variable.txt");
  const std::string by_option = path("option.txt");
  const CtlResult plain = ktx37ctl({"probe"});
  const CtlResult variable = ktx37ctl({"probe"}, by_variable);
  EXPECT_EQ(kinds(lines_of(by_variable))["probe answer"], 1);
  const CtlResult option = ktx37ctl({"probe", "--trace", QString::fromStdString(by_option)}, by_variable);
  // Five lines are the header, two probes, one probe answer and the outcome.
  EXPECT_EQ(lines_of(by_variable).size(), 5u);  // untouched by the second run
  EXPECT_EQ(lines_of(by_option).size(), 5u);
  // Tracing by either means must leave the exit status, stdout and stderr as in the untraced run.
  for (const CtlResult& run : {variable, option}) {
    EXPECT_EQ(run.status, plain.status);
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(run.err, plain.err);
  }
}

TEST_F(CliTrace, AFileThatCannotBeOpenedIsToldOnceAndTheCommandGoesOn) {
  const QString folder = dir_.path();  // a folder is no file to append to
  const CtlResult run = ktx37ctl({"probe", "--trace", folder});
  EXPECT_EQ(run.status, 0);
  // Probe still prints the device it found, the simulator's, on stdout.
  EXPECT_EQ(run.out.toStdString(), sim_device_ + "\n");
  const QString told = QString::fromStdString(trace_refused_message(folder.toStdString(), "Is a directory")) + '\n';
  EXPECT_EQ(run.err.count(told), 1) << run.err.toStdString();
  // The refusal is the first thing on stderr and is told only once.
  EXPECT_TRUE(run.err.startsWith(told)) << run.err.toStdString();
}

// A trace file that is the command's own table file or the programming record, by whatever name
// or link, is refused with the reason; the command goes on without a trace and the file keeps
// only what the command writes there.
TEST_F(CliTrace, TheCommandsOwnFilesAreNeverTraceFiles) {
  const QString table = QString::fromStdString(path("start.tbl"));
  const QString record = dir_.filePath("data/ktx37/programming-record.csv");
  std::filesystem::create_symlink(path("start.tbl"), path("link.tbl"));
  // This first write has no --no-record, so it creates the programming record the record cases
  // below point at.
  ASSERT_EQ(ktx37ctl({"write", table}).status, 0);  // the record exists from now on
  struct Case {
    const char* name;
    QStringList args;
    std::string variable;
    QString trace;
    const char* reason;
  };
  // The "/./" spelling names the same file, so the refusal must rest on which file is meant, not
  // on the text of the path.
  const QString other_spelling = dir_.path() + "/./start.tbl";
  const Case cases[] = {
      {"the table file",
       {"write", "--no-record", "--trace", table, table},
       "",
       table,
       "it is the command's table file"},
      {"the table file spelled otherwise",
       {"verify", "--no-record", "--trace", other_spelling, table},
       "",
       other_spelling,
       "it is the command's table file"},
      {"a link to the table file",
       {"series", "--count", "1", "--no-record", table},
       path("link.tbl"),
       QString::fromStdString(path("link.tbl")),
       "it is the command's table file"},
      {"the record by the variable", {"write", table}, record.toStdString(), record, "it is the programming record"},
      {"the record by the option", {"probe", "--trace", record}, "", record, "it is the programming record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CtlResult run = ktx37ctl(c.args, c.variable);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString told = QString::fromStdString(trace_refused_message(c.trace.toStdString(), c.reason));
    EXPECT_EQ(run.err.count(told), 1) << run.err.toStdString();
    // The record must not contain a header line, which would mean a trace had been written into
    // it.
    for (const std::string& line : lines_of(record.toStdString())) EXPECT_NE(kind_of(line), "header") << line;
    // The table file stays 258 bytes, so no trace lines were appended to it.
    EXPECT_EQ(std::filesystem::file_size(path("start.tbl")), 258u);
  }
}

}  // namespace
}  // namespace ktx37::test
