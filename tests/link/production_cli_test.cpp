// Production programming from ktx37ctl against simulated boards on pseudo-terminals: the record
// of every command, the copy kept before a write, and series writing.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/board_commands.h"
#include "cli/series_command.h"
#include "files/table_file.h"
#include "link/board_link.h"
#include "pager/capcode.h"
#include "production/record_line.h"
#include "table/start_table.h"
#include "table/text.h"
#include "tests/link/pty_rig.h"

namespace ktx37::test {
namespace {

namespace fs = std::filesystem;

// Frames that one command puts on the line.
constexpr int kProbeFrames = 1;
// These frame counts per command are summed against board.frames_answered() to show which runs a
// command made.
constexpr int kReadFrames = 2;
constexpr int kWriteFrames = 32;

// Holds the record columns the tests check: fields 2, 3, 4, 5 and 16 of a 17-field line. backup
// defaults to empty, so expectations may list just the first four.
struct RecordRow {
  std::string command, port, outcome, capcode1, backup = {};
};

// Each test gets its own temporary directory and simulated boards. XDG_DATA_HOME is pointed into
// that directory so the command record lands under data/ktx37 there, and it is put back
// afterwards.
class ProductionCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_core_app(); }
  void SetUp() override {
    saved_data_home_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", saved_data_home_); }

  // Aims every command at the first simulated board; at(0) needs a board added first, which each
  // test does before running.
  QStringList with_port(QStringList args) { return args << "--port" << QString::fromStdString(boards.devices().at(0)); }
  int run(const QStringList& args) { return run_board_command(with_port(args)); }
  // presses stands in for keyboard input to the series command.
  int series(const QStringList& args, const std::string& presses = "") {
    std::istringstream in(presses);
    return run_series_command(with_port(args), in, false);
  }
  fs::path file(const char* name) const { return dir.filePath(name).toStdString(); }
  QString name(const char* n) const { return dir.filePath(n); }
  fs::path record() const { return fs::path(dir.filePath("data").toStdString()) / "ktx37" / kRecordFileName; }

  // The record's lines after the header; the fields of these tests hold no commas.
  std::vector<RecordRow> rows() const {
    // Gives an empty list when the record does not exist yet. The first line must equal the
    // header. A trailing carriage return is dropped so CRLF lines split the same way, and a line
    // without 17 fields fails the test and is skipped.
    std::ifstream in(record());
    std::string line;
    std::vector<RecordRow> result;
    if (!std::getline(in, line)) return result;
    EXPECT_EQ(line + "\n", record_header());
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const auto f = split(line, ',');
      EXPECT_EQ(f.size(), 17u) << line;
      if (f.size() != 17u) continue;
      result.push_back(
          {std::string(f[2]), std::string(f[3]), std::string(f[4]), std::string(f[5]), std::string(f[16])});
    }
    return result;
  }
  // The error_code form makes a missing folder give an empty list instead of throwing, and sorting
  // gives a stable order.
  std::vector<fs::path> files_in(const fs::path& folder) const {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }
  // The start table with capcode slots 0 and 1 set, so a record or a copy can be traced to the
  // table it came from.
  static Table with_capcodes(std::int64_t first, std::int64_t second) {
    Table t = start_tbl();
    put_capcode(t, 0, first);
    put_capcode(t, 1, second);
    return t;
  }

  QTemporaryDir dir;
  PtyBoards boards;
  QByteArray saved_data_home_;
};

// Each recorded step adds exactly one row. read records the board's capcode (4711), while verify
// and write record the file's (1234567). The first verify fails because the board still holds the
// other table, and --no-record adds no row.
TEST_F(ProductionCommands, EveryCommandAddsOneLineWithItsOutcome) {
  PtyBoard& board = boards.add(with_capcodes(4711, 1));
  // An empty string means the file was written. The 3 comes back as the file's band, as the series
  // test checks.
  ASSERT_EQ(write_table_file(file("start.tbl"), start_tbl(), 3, 1), "");
  const std::string port = boards.devices().at(0);
  struct Step {
    QStringList args;
    int status;
    RecordRow row;  // without the backup
  };
  const std::vector<Step> steps = {
      {{"read", name("pager.tbl")}, 0, {"read", port, "OK", "4711"}},
      {{"verify", name("start.tbl")}, 1, {"verify", port, kMsgVerifyError, "1234567"}},
      {{"write", name("start.tbl")}, 0, {"write", port, "OK", "1234567"}},
      {{"verify", "--no-record", name("start.tbl")}, 0, {}},
  };
  std::size_t expected_rows = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.args.join(' ').toStdString());
    EXPECT_EQ(run(step.args), step.status);
    const auto r = rows();
    if (step.row.command.empty()) {
      EXPECT_EQ(r.size(), expected_rows);
      continue;
    }
    ASSERT_EQ(r.size(), ++expected_rows);
    EXPECT_EQ(r.back().command, step.row.command);
    EXPECT_EQ(r.back().port, step.row.port);
    EXPECT_EQ(r.back().outcome, step.row.outcome);
    EXPECT_EQ(r.back().capcode1, step.row.capcode1);
  }
  // Of all the steps, only the write changed the board.
  EXPECT_EQ(board.eeprom(), start_tbl());

  // No board at all: the line names no port.
  EXPECT_EQ(run_board_command({"verify", name("start.tbl"), "--port", name("nothing-here")}), 1);
  const auto r = rows();
  ASSERT_EQ(r.size(), expected_rows + 1);
  EXPECT_EQ(r.back().outcome, kMsgNoBoard);
  EXPECT_EQ(r.back().port, "");
}

// With --backup the board is read first and kept under copies, in a file named after the first
// capcode it held, zero-padded to seven digits (4711 gives _0004711.tbl). The record's backup
// column holds that file's path.
TEST_F(ProductionCommands, WriteWithBackupKeepsWhatThePagerHeldFirst) {
  const Table held = with_capcodes(4711, 815);
  PtyBoard& board = boards.add(held);
  const Table wanted = with_capcodes(1000, 2000);
  ASSERT_EQ(write_table_file(file("wanted.tbl"), wanted, 3, 1), "");

  ASSERT_EQ(run({"write", "--backup", name("copies"), name("wanted.tbl")}), 0);
  EXPECT_EQ(board.eeprom(), wanted);
  // One read run more than a plain write, and nothing else.
  EXPECT_EQ(board.frames_answered(), kProbeFrames + kReadFrames + kWriteFrames + kReadFrames);

  const auto copies = files_in(file("copies"));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0].filename().string().ends_with("_0004711.tbl")) << copies[0];
  const ReadResult copy = read_table_file(copies[0]);
  ASSERT_EQ(copy.status, ReadStatus::Ok);
  EXPECT_EQ(copy.file.size, 258u);
  EXPECT_EQ(copy.file.table, held);
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0].backup, copies[0].string());
}

// The line goes away after the probe and one read frame, so the backup read fails: nothing is
// written, no copy is left, and the row shows a read error with an empty backup.
TEST_F(ProductionCommands, AFailedBackupReadWritesNothing) {
  BoardBehaviour gone;
  gone.hangup_after = kProbeFrames + 1;  // the line goes away within the read run
  PtyBoard& board = boards.add(with_capcodes(4711, 815), gone);
  ASSERT_EQ(write_table_file(file("wanted.tbl"), start_tbl(), 3, 1), "");

  EXPECT_EQ(run({"write", "--backup", name("copies"), name("wanted.tbl")}), 1);
  EXPECT_EQ(board.eeprom(), with_capcodes(4711, 815));
  EXPECT_EQ(board.frames_answered(), kProbeFrames + 1);
  EXPECT_TRUE(files_in(file("copies")).empty());
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0].outcome, kMsgReadError);
  EXPECT_EQ(rows()[0].backup, "");
}

// With no --step, capcode 1 rises by 8 per write, and --second makes capcode 2 rise by 1. Three
// writes send 1000, 1008 and 1016, so the board ends at 1016/2002 and the file at 1024/2003, ready
// for the next write. The band survives the rewrite.
TEST_F(ProductionCommands, SeriesCountThreeIncreasesTheCapcodesInTheFile) {
  PtyBoard& board = boards.add(blank_table());
  ASSERT_EQ(write_table_file(file("series.tbl"), with_capcodes(1000, 2000), 3, 1), "");

  testing::internal::CaptureStdout();
  EXPECT_EQ(series({"series", "--count", "3", "--second", "--backup", name("copies"), name("series.tbl")}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "1st capcode : 0001000 2nd capcode : 0002000\n"
            "1st capcode : 0001008 2nd capcode : 0002001\n"
            "1st capcode : 0001016 2nd capcode : 0002002\n");

  const ReadResult saved = read_table_file(file("series.tbl"));
  ASSERT_EQ(saved.status, ReadStatus::Ok);
  EXPECT_EQ(saved.file.table, with_capcodes(1024, 2003));
  EXPECT_EQ(saved.file.band, 3);
  EXPECT_EQ(board.eeprom(), with_capcodes(1016, 2002));
  EXPECT_EQ(files_in(file("copies")).size(), 3u);
  const auto r = rows();
  ASSERT_EQ(r.size(), 3u);
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].command, "series");
    EXPECT_EQ(r[i].outcome, "OK");
    EXPECT_EQ(r[i].capcode1, std::to_string(1000 + 8 * i));
    EXPECT_FALSE(r[i].backup.empty());
  }
}

// Writes fail because the board acknowledges them wrongly. The run exits 1, prints nothing, leaves
// the file's capcodes as they were, and with --no-record creates no record file.
TEST_F(ProductionCommands, AFailedSeriesWriteIncreasesNothing) {
  BoardBehaviour nak;
  nak.wrong_ack = true;
  boards.add(blank_table(), nak);
  const Table start = with_capcodes(1000, 2000);
  ASSERT_EQ(write_table_file(file("series.tbl"), start, 3, 1), "");

  testing::internal::CaptureStdout();
  EXPECT_EQ(series({"series", "--step", "1", "--no-record", name("series.tbl")}, "\n\n"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(read_table_file(file("series.tbl")).file.table, start);
  EXPECT_FALSE(fs::exists(record()));
}

// First write, then a rise to kCapcodeMax. The second write succeeds, but its rise would pass the
// limit and is refused; the exit status is still 0 and the file keeps kCapcodeMax.
TEST_F(ProductionCommands, SeriesStopsAtTheLimitOfTheIncrease) {
  boards.add(blank_table());
  ASSERT_EQ(write_table_file(file("series.tbl"), with_capcodes(kCapcodeMax - 1, 5), 3, 1), "");
  EXPECT_EQ(series({"series", "--count", "2", "--step", "1", name("series.tbl")}), 0);
  // The second write was refused its increase: the window's limit.
  EXPECT_EQ(read_capcode(read_table_file(file("series.tbl")).file.table, 0), kCapcodeMax);
}

// Usage errors exit 2: no file, a zero step, a non-numeric count, two files. A file that does not
// exist is a failed run, exit 1.
TEST_F(ProductionCommands, SeriesUsageErrors) {
  boards.add(blank_table());
  const QStringList cases[] = {{"series"},
                               {"series", "--step", "0", "x.tbl"},
                               {"series", "--count", "many", "x.tbl"},
                               {"series", "a.tbl", "b.tbl"}};
  for (const QStringList& args : cases) EXPECT_EQ(series(args), 2) << args.join(' ').toStdString();
  EXPECT_EQ(series({"series", name("missing.tbl")}), 1);
}

}  // namespace
}  // namespace ktx37::test
