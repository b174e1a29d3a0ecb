// ktx37ctl job new and job split: jobs made from lists and plans, every problem told, nothing
// written on a refusal, and parts that share an order's rows.
#include <QByteArray>
#include <filesystem>
#include <fstream>

#include "files/job_lock.h"
#include "files/qt/system_folders.h"
#include "job/job_file.h"
#include "pager/capcode.h"
#include "production/record_line.h"
#include "table/start_table.h"
#include "tests/cli/ktx37ctl_run.h"
#include "tests/job/job_fixture.h"

namespace ktx37::test {

namespace {

// Each test with its own per-user data folder, so that its programming record is its own.
class JobCtl : public CtlRun {
 protected:
  // Points the per-user data variable at this test's own folder before any run, so each child
  // process reads only the programming record this test writes. Then it makes t.tbl, which job_new
  // passes as --template. The old value is kept for TearDown.
  void SetUp() override {
    CtlRun::SetUp();
    saved_ = qgetenv(platform::kUserDataVariable);
    qputenv(platform::kUserDataVariable, QByteArray::fromStdString((dir_ / "data").string()));
    ASSERT_EQ(run({"new", path("t.tbl")}).status, 0);
  }
  // Puts the saved variable back before the base class removes the folder.
  void TearDown() override {
    qputenv(platform::kUserDataVariable, saved_);
    CtlRun::TearDown();
  }
  // Binary mode keeps "\r\n" and "\n" in the text exactly as given, so the list files have the
  // line ends each test chooses.
  void write(const char* name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }
  // The record of a pager written OK with capcode 1 `capcode` on 2026-11-02.
  void record_written(std::uint32_t capcode) {
    Table table = start_tbl();
    put_capcode(table, 0, capcode);
    RecordEntry entry{{2026, 11, 2, 9, 30, 0, 3600}, "ktx37ctl", "write", "/dev/ttyUSB0", kOutcomeOk, table, ""};
    fs::create_directories(dir_ / "data" / "ktx37");
    std::ofstream(dir_ / "data" / "ktx37" / kRecordFileName, std::ios::binary) << record_header() << record_line(entry);
  }
  // Every job made here is w.ktxjob from t.tbl, so a job with no --name is named "w". The options
  // are appended after the fixed arguments.
  Outcome job_new(const std::vector<std::string>& options) {
    std::vector<std::string> args{"job", "new", path("w.ktxjob"), "--template", path("t.tbl")};
    args.insert(args.end(), options.begin(), options.end());
    return run(args);
  }
  // Empty when the file is missing or cannot be read as a job.
  std::optional<Job> job(const char* name = "w.ktxjob") { return read_job_file(dir_ / name).job; }

  QByteArray saved_;
};

// The first capcode of each row, in row order. A row without one shows as 0.
std::vector<std::uint32_t> capcodes1(const Job& job) {
  std::vector<std::uint32_t> out;
  for (const auto& row : job.rows) out.push_back(row.capcodes[0].value_or(0));
  return out;
}

}  // namespace

TEST_F(JobCtl, NewFromAListKeepsItsRowsAsTheSpreadsheetShowsThem) {
  write("o.csv", "Capcode;Name;Ward\r\n0001000;\"Miller; Ann\";3\r\n\r\n1008;Bob;4\r\n");
  const Outcome r = job_new({"--list", path("o.csv")});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto made = job();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "w");
  EXPECT_EQ(made->source, "list " + path("o.csv"));
  EXPECT_EQ(made->extra_columns, (std::vector<std::string>{"Ward"}));
  ASSERT_EQ(made->rows.size(), 2u);
  EXPECT_EQ(made->rows[0].name, "Miller; Ann");
  EXPECT_EQ(made->rows[1].line, 4);
  EXPECT_EQ(capcodes1(*made), (std::vector<std::uint32_t>{1000, 1008}));
}

TEST_F(JobCtl, NewFromAPlanSkipsIdleCodewordCapcodesWithAWarning) {
  // The plan first gives 2007656 and then 2007664. That capcode has the idle codeword, so it is
  // skipped with a warning naming Pager 2. The plan still makes three pagers, so it goes on to
  // 2007672 and 2007680.
  const Outcome r = job_new({"--first", "2007656", "--step", "8", "--count", "3", "--name", "bench 2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("warning: the plan: Pager 2: capcode 1 2007664"), std::string::npos) << r.err;
  const auto made = job();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "bench 2");
  EXPECT_EQ(capcodes1(*made), (std::vector<std::uint32_t>{2007656, 2007672, 2007680}));
}

TEST_F(JobCtl, NewRefusesWithEveryProblemAndWritesNothing) {
  write("bad.csv", "capcode,name\n1000,A\nx,B\n1000,C\n2007664,D\n");
  write("idle.csv", "capcode\n1000\n2007664\n");
  write("reused.csv", "capcode\n1000\n1008\n");
  record_written(1008);
  const struct {
    std::vector<std::string> options;
    int status;
    std::vector<std::string> told;
  } cases[] = {
      {{"--list", path("bad.csv")},
       1,
       {"bad.csv: Line 3: capcode 1 \"x\" is not a number", "Line 4: capcode 1 0001000 is also on line 2",
        "Line 5: capcode 1 2007664 has the idle codeword", "(--allow-idle to use it)", "no job written"}},
      {{"--list", path("bad.csv"), "--allow-idle"}, 1, {"Line 3:", "Line 4:", "no job written"}},
      {{"--list", path("idle.csv")}, 1, {"Line 3: capcode 1 2007664", "no job written"}},
      {{"--list", path("idle.csv"), "--allow-idle"}, 0, {"warning: "}},
      {{"--list", path("reused.csv")},
       1,
       {"Line 3: capcode 1 0001008 was written OK to a pager on 2026-11-02", "(--allow-reused to give it again)"}},
      {{"--list", path("reused.csv"), "--allow-reused"}, 0, {"warning: "}},
      {{"--first", "1000", "--step", "8", "--count", "2"}, 1, {"Pager 2: capcode 1 0001008 was written OK"}},
      {{"--first", "2097150", "--count", "3"}, 1, {"the plan runs past 2097151"}},
      {{"--first", "1000", "--step", "9223372036854774808", "--count", "2"},
       1,
       {"the plan: the step 9223372036854774808 is more than 2097151"}},
      {{"--first", "1000", "--step", "99999999999999999999", "--count", "2"}, 2, {"--step takes a whole number"}},
      {{"--list", path("missing.csv")}, 1, {"cannot read"}},
      {{"--list", path("idle.csv"), "--first", "8", "--count", "1"}, 2, {"either --list or --first"}},
      {{"--first", "8"}, 2, {"--count"}},
      {{"--first", "eight", "--count", "1"}, 2, {"--first takes a whole number"}},
  };
  // Exit 1 is a refusal over content; exit 2 is a usage error. The "--step 9223372036854774808"
  // case is 999 below the largest int64, so it parses and is refused by range (1). One more, and
  // 1000 plus it would be one past that largest value. "99999999999999999999" does not parse,
  // which gives exit 2. With no --step the step is 1, so 2097150 with --count 3 reaches 2097152.
  for (const auto& c : cases) {
    // Removing the job first means the exists check below sees only what this case wrote.
    fs::remove(dir_ / "w.ktxjob");
    const Outcome r = job_new(c.options);
    EXPECT_EQ(r.status, c.status) << c.options[0] << " " << c.options[1] << "\n" << r.err;
    for (const auto& part : c.told) EXPECT_NE(r.err.find(part), std::string::npos) << part << "\n" << r.err;
    // A job file exists only after exit 0: a refused run leaves nothing behind.
    EXPECT_EQ(fs::exists(dir_ / "w.ktxjob"), c.status == 0) << c.options[1];
  }
}

// A second job_new without --force must keep the first job. A lock held by another user refuses
// even a forced run.
TEST_F(JobCtl, NewKeepsAnExistingJobUnlessForcedAndNeverOneThatRuns) {
  ASSERT_EQ(job_new({"--first", "1000", "--count", "2"}).status, 0);
  Outcome r = job_new({"--first", "2000", "--count", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("exists already"), std::string::npos) << r.err;
  {
    const LockAttempt held = take_job_lock(dir_ / "w.ktxjob", {"ann", "bench1", "2026-12-13T09:00:00+01:00"});
    ASSERT_TRUE(held.lock) << held.error;
    r = job_new({"--first", "2000", "--count", "2", "--force"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("in use by ann on bench1"), std::string::npos) << r.err;
  }
  // With no --step the plan counts by 1, so the job is still 1000, 1001.
  EXPECT_EQ(capcodes1(*job()), (std::vector<std::uint32_t>{1000, 1001}));
  ASSERT_EQ(job_new({"--first", "2000", "--count", "2", "--force"}).status, 0);
  EXPECT_EQ(capcodes1(*job()), (std::vector<std::uint32_t>{2000, 2001}));
}

// The six rows are 1000 to 1040 in steps of 8. Row 1 is done, and row 4 failed but is still to do.
// That leaves five rows to do, split 3 and 2. Part 1 is 1000, 1016 and 1024 plus the done 1008
// kept in its place. Part 2 is 1032, with its failure reason, and 1040.
TEST_F(JobCtl, SplitSharesTheRowsLeftToDoAndKeepsDoneRowsInPart1) {
  ASSERT_EQ(job_new({"--first", "1000", "--step", "8", "--count", "6"}).status, 0);
  Job with_done = *job();
  mark_done(with_done, 1);
  with_done.rows[1].copy = start_tbl();
  with_done.rows[4].reason = "Verify Error !";  // failed, still to do
  ASSERT_EQ(save_job_file(dir_ / "w.ktxjob", with_done), "");
  // The saved bytes, for checking that a refused split changes nothing and that a split adds only
  // its mark.
  const std::string before = slurp(dir_ / "w.ktxjob");

  // A part file that is there already: only --force replaces it.
  write("w-1.ktxjob", "left over");
  // One existing part file refuses the whole split: the job stays as it was and w-2 is not made.
  EXPECT_EQ(run({"job", "split", path("w.ktxjob"), "--parts", "2"}).status, 1);
  EXPECT_EQ(slurp(dir_ / "w.ktxjob"), before);
  EXPECT_FALSE(fs::exists(dir_ / "w-2.ktxjob"));
  const Outcome r = run({"job", "split", path("w.ktxjob"), "--parts", "2", "--force"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto part1 = job("w-1.ktxjob");
  const auto part2 = job("w-2.ktxjob");
  ASSERT_TRUE(part1 && part2);
  EXPECT_EQ(part1->name, "w-1");
  EXPECT_EQ(capcodes1(*part1), (std::vector<std::uint32_t>{1000, 1008, 1016, 1024}));
  EXPECT_EQ(part1->rows[1].state, RowState::Done);
  EXPECT_EQ(capcodes1(*part2), (std::vector<std::uint32_t>{1032, 1040}));
  EXPECT_EQ(part2->rows[0].reason, "Verify Error !");

  // The job keeps its rows, marked as split into its parts: it is neither run nor split again,
  // while its status and delivery list still read.
  auto marked = job();
  ASSERT_TRUE(marked && marked->split);
  EXPECT_EQ(marked->split->parts, (std::vector<std::string>{"w-1.ktxjob", "w-2.ktxjob"}));
  // Without the split mark, the job must serialize to the bytes saved before the split. So the
  // split changed nothing else in the job file.
  marked->split.reset();
  EXPECT_EQ(job_bytes(*marked), before);
  // A second split, a split with more parts and --force, and a run must all be refused. Each
  // refusal names the parts it was split into.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"split", path("w.ktxjob"), "--parts", "2"},
                                               {"split", path("w.ktxjob"), "--parts", "3", "--force"},
                                               {"run", path("w.ktxjob"), "--port", path("no-board")}}) {
    std::vector<std::string> command{"job"};
    command.insert(command.end(), args.begin(), args.end());
    const Outcome refused = run(command);
    EXPECT_EQ(refused.status, 1) << args[0];
    EXPECT_NE(refused.err.find("it was split into w-1.ktxjob and w-2.ktxjob on "), std::string::npos) << refused.err;
  }
  // Status and export still work on a job that was split.
  const Outcome status = run({"job", "status", path("w.ktxjob")});
  EXPECT_EQ(status.status, 0) << status.err;
  EXPECT_NE(status.out.find("\nSplit into w-1.ktxjob and w-2.ktxjob on "), std::string::npos) << status.out;
  EXPECT_EQ(run({"job", "export", path("w.ktxjob"), path("d.csv")}).status, 0);
  // The refused 3-part split made no third part.
  EXPECT_FALSE(fs::exists(dir_ / "w-3.ktxjob"));
}

// Three rows are left to do, so four parts is a refusal (1). One part, or no --parts, is a usage
// error (2).
TEST_F(JobCtl, SplitRefusals) {
  ASSERT_EQ(job_new({"--first", "1000", "--count", "3"}).status, 0);
  const struct {
    std::vector<std::string> args;
    int status;
    const char* told;
  } cases[] = {
      {{"--parts", "4"}, 1, "3 rows are left to do, too few for 4 parts"},
      {{"--parts", "1"}, 2, "--parts takes a whole number of 2 or more"},
      {{}, 2, "--parts"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"job", "split", path("w.ktxjob")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = run(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
  }
  // A lock held by someone else refuses the split before any part file is written.
  const LockAttempt held = take_job_lock(dir_ / "w.ktxjob", {"ann", "bench1", "2026-12-13T09:00:00+01:00"});
  ASSERT_TRUE(held.lock);
  const Outcome r = run({"job", "split", path("w.ktxjob"), "--parts", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("in use by ann on bench1"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "w-1.ktxjob"));
}

}  // namespace ktx37::test

namespace ktx37::test {

// Only row 0 (1000, Ann) is done. Export and labels both use done rows only, and Bob's row stays
// out of the CSV.
TEST_F(JobCtl, ExportAndLabelsTakeTheDoneRowsOnly) {
  write("o.csv", "capcode,name,room\n1000,Ann,12\n1008,Bob,14\n");
  ASSERT_EQ(job_new({"--list", path("o.csv")}).status, 0);
  Job done = *job();
  mark_done(done, 0);
  done.rows[0].copy = start_tbl();
  ASSERT_EQ(save_job_file(dir_ / "w.ktxjob", done), "");

  Outcome r = run({"job", "export", path("w.ktxjob"), path("d.csv")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("1 done, 0 failed, 1 to do"), std::string::npos) << r.err;
  const std::string csv = slurp(dir_ / "d.csv");
  // The capcode is written zero-padded to seven digits, so 1000 appears as 0001000.
  EXPECT_NE(csv.find("\r\n1,2,Ann,0001000,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("Bob"), std::string::npos) << csv;
  // d.csv exists after the first export, so without --force the second one is refused with exit 1.
  // A .txt destination is a usage error (2).
  EXPECT_EQ(run({"job", "export", path("w.ktxjob"), path("d.csv")}).status, 1);  // exists: --force replaces
  EXPECT_EQ(run({"job", "export", path("w.ktxjob"), path("d.txt")}).status, 2);

  const struct {
    std::vector<std::string> options;
    int status;
    const char* told;
  } cases[] = {
      {{}, 0, "1 labels"},
      {{"--rows", "1", "--size", "54x25"}, 0, "1 labels"},
      {{"--rows", "1-2"}, 1, "row 2 is not done (to do): it gets no label"},
      {{"--rows", "3"}, 2, "row 3 is not in the job"},
      {{"--size", "10x10"}, 2, "no label size \"10x10\""},
  };
  for (const auto& c : cases) {
    // Removing l.pdf first means the PDF check sees only this case's output. A missing file reads
    // as "", so its first five bytes never match "%PDF-".
    fs::remove(dir_ / "l.pdf");
    std::vector<std::string> args{"job", "labels", path("w.ktxjob"), path("l.pdf")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    r = run(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
    EXPECT_EQ(slurp(dir_ / "l.pdf").substr(0, 5) == "%PDF-", c.status == 0) << r.err;
  }
}

}  // namespace ktx37::test
