// The shop floor: four benches run one order at once, each ktx37ctl on a ktx37sim of its own that
// hands out a new pager for each press. One bench is killed in the middle of a write, the shop's
// server stops at once in the middle of the run and starts again, and the reruns finish the
// order: every row is done once, the register holds each capcode once, each capcode is on one
// pager only. A second order that gives a capcode of the first again is refused, naming it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "files/table_file.h"
#include "job/shop/shop_orders.h"
#include "link/frames.h"
#include "pager/capcode.h"
#include "tests/cli/ktx37ctl_run.h"
#include "tests/job/shop/shop_fixture.h"
#include "tests/link/typed_terminal.h"

namespace ktx37::test {
namespace {

constexpr int kRows = 40;
constexpr int kBenches = 4;
constexpr std::uint32_t kFreshCapcode = 1234567;
constexpr int kWritesAPager = kTableSize / kWriteChunk;
// How long the test waits for what it drives before it gives up (a hang, not a measure).
constexpr int kPatienceMs = 120000;

// One bench: its board (ktx37sim) and its run (ktx37ctl), with a data folder of its own for its
// programming record, as a bench's computer has.
class Bench {
 public:
  Bench(std::string name, fs::path folder) : name_(std::move(name)), folder_(std::move(folder)) {
    fs::create_directories(folder_ / "pagers");
  }
  ~Bench() {
    run_.kill();
    run_.waitForFinished(5000);
    sim_.terminate();
    sim_.waitForFinished(5000);
  }
  const std::string& name() const { return name_; }
  std::string board() const { return (folder_ / "board").string(); }
  fs::path on_board_file() const { return folder_ / "on-board.tbl"; }
  fs::path pagers() const { return folder_ / "pagers"; }

  // The board with the pager of `first` on it, a pager of `fresh` for each press after it.
  void start_board(const fs::path& first, const fs::path& fresh, std::optional<int> quiet_at_write = {}) {
    QStringList args{"--table", q(first),          "--new-pager", q(fresh),
                     "--keep",  q(pagers()),       "--link",      QString::fromStdString(board()),
                     "--save",  q(on_board_file())};
    if (quiet_at_write) args << "--quiet-at-write" << QString::number(*quiet_at_write);
    sim_said_.clear();
    sim_.start(KTX37SIM_PATH, args);
    ASSERT_TRUE(sim_.waitForReadyRead(10000));
    sim_said_ = sim_.readAllStandardOutput().toStdString();
  }
  // Stops the board; its pager is in on_board_file().
  void stop_board() {
    sim_.terminate();
    ASSERT_TRUE(sim_.waitForFinished(10000));
  }
  // The operator takes the pager off the board: it joins the pagers taken off.
  void take_pager_off() {
    if (fs::exists(on_board_file()))
      fs::rename(on_board_file(), pagers() / ("left-" + std::to_string(++left_) + ".tbl"));
  }

  // ktx37ctl job run `order` of the shop on this bench, `typed` on its input: on a terminal, or
  // through a pipe that ends after it.
  void start_run(const std::string& shop, const std::string& order, const std::string& typed, bool terminal) {
    out_.clear();
    err_.clear();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", q(folder_ / "data"));
    run_.setProcessEnvironment(environment);
    keyboard_.reset();
    if (terminal) {
      keyboard_.emplace();
      run_.setStandardInputFile(QString::fromStdString(keyboard_->device()));
    } else {
      run_.setStandardInputFile(QString());
    }
    run_.start(KTX37CTL_PATH, {"job", "run", QString::fromStdString(order), "--shop", QString::fromStdString(shop),
                               "--port", QString::fromStdString(board()), "--bench", QString::fromStdString(name_)});
    ASSERT_TRUE(run_.waitForStarted(10000));
    if (terminal) {
      keyboard_->type(typed);
      keyboard_->end();
    } else {
      // Written now: a QProcess writes only while it is waited on.
      run_.write(typed.data(), static_cast<qint64>(typed.size()));
      run_.waitForBytesWritten(10000);
      run_.closeWriteChannel();
    }
  }
  // Holds the run where it is (SIGSTOP), and lets it go on (SIGCONT).
  void pause_run() { ::kill(pid_t(run_.processId()), SIGSTOP); }
  void resume_run() { ::kill(pid_t(run_.processId()), SIGCONT); }
  void kill_run() {
    run_.kill();
    run_.waitForFinished(10000);
    collect(0);
  }
  // Waits for the run's end; its exit status, -1 when it did not end by itself.
  int finish_run() {
    run_.waitForFinished(kPatienceMs);
    collect(0);
    return run_.state() == QProcess::NotRunning && run_.exitStatus() == QProcess::NormalExit ? run_.exitCode() : -1;
  }

  // Takes in what the run and the board have said, waiting up to `ms` for the run.
  void collect(int ms) {
    if (run_.state() == QProcess::Running) run_.waitForReadyRead(ms);
    if (sim_.state() == QProcess::Running) sim_.waitForReadyRead(1);
    out_ += run_.readAllStandardOutput().toStdString();
    err_ += run_.readAllStandardError().toStdString();
    sim_said_ += sim_.readAllStandardOutput().toStdString();
  }
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  // The run is writing a pager: what it told last is the write's status.
  bool writing() const {
    constexpr std::string_view kWriting = "Writing Now.......\n";
    return err_.size() >= kWriting.size() &&
           err_.compare(err_.size() - kWriting.size(), kWriting.size(), kWriting) == 0;
  }
  bool board_went_quiet() const { return sim_said_.find("quiet\n") != std::string::npos; }
  int passes() const {
    int n = 0;
    for (std::size_t at = out_.find("PASS  row "); at != std::string::npos; at = out_.find("PASS  row ", at + 1)) ++n;
    return n;
  }
  std::string told() const { return name_ + " said:\n" + out_ + err_; }

 private:
  static QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

  std::string name_;
  fs::path folder_;
  QProcess sim_;
  QProcess run_;
  std::optional<TypedTerminal> keyboard_;
  std::string out_, err_, sim_said_;
  int left_ = 0;
};

class ShopFloor : public CtlRun {
 protected:
  void SetUp() override {
    CtlRun::SetUp();
    address_ = shop_server().address(shop_server().create_database());
    {
      pg::Connection db(address_, "ktx37 tests");
      init_shop(db);
      ASSERT_TRUE(push_order(db, job_, {"office", false, false, {}}).pushed);
    }
    fresh_ = job_.template_table;
    put_capcode(fresh_, 0, kFreshCapcode);
    ASSERT_EQ(write_pager_table_file(path("fresh.tbl"), fresh_), "");
    for (int b = 1; b <= kBenches; ++b)
      benches_.push_back(
          std::make_unique<Bench>("bench-" + std::to_string(b), path(("bench-" + std::to_string(b)).c_str())));
  }
  void TearDown() override {
    benches_.clear();
    CtlRun::TearDown();
  }

  Bench& bench(int number) { return *benches_[std::size_t(number - 1)]; }
  fs::path fresh_file() const { return path("fresh.tbl"); }
  void start_run(Bench& b, const std::string& typed, bool terminal) { b.start_run(address_, "ward7", typed, terminal); }

  // Takes in what every bench says until `done`; false when it does not come.
  bool wait_for(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
      if (waited.hasExpired(kPatienceMs)) return false;
      for (const auto& b : benches_) b->collect(20);
    }
    return true;
  }
  int passes() const {
    int n = 0;
    for (const auto& b : benches_) n += b->passes();
    return n;
  }

  // The statement's first column as numbers, over a connection of its own (the server may have
  // been started again meanwhile).
  std::vector<std::int64_t> numbers(const std::string& sql, std::initializer_list<pg::Param> params = {}) {
    pg::Connection db(address_, "ktx37 tests");
    const pg::Result result = db.exec(sql, params);
    std::vector<std::int64_t> values;
    for (int r = 0; r < result.rows(); ++r) values.push_back(result.number(r, 0));
    return values;
  }
  // The row that `bench` holds under way, if any.
  std::optional<int> under_way_on(const Bench& b) {
    const auto rows = numbers(
        "SELECT row_no FROM ktx37.rows WHERE state = 'under way' AND bench = $1 AND order_id = "
        "(SELECT id FROM ktx37.orders WHERE name = 'ward7')",
        {pg::text(b.name())});
    EXPECT_LE(rows.size(), 1u) << b.name();
    return rows.empty() ? std::nullopt : std::optional(int(rows.front()));
  }
  Table on_board(const Bench& b) const { return read_table_file(b.on_board_file()).file.table; }
  Table image_of_row(int row) const { return row_image(job_, std::size_t(row - 1)); }

  Job job_ = shop_job("ward7", kRows);
  Table fresh_{};
  std::string address_;
  std::vector<std::unique_ptr<Bench>> benches_;
};

// Every input line is a press; on a terminal a "yes" line also answers the question whether the
// pager on the board is the one of the bench's row under way.
std::string lines(const std::string& line, int count) {
  std::string typed;
  for (int i = 0; i < count; ++i) typed += line + "\n";
  return typed;
}

TEST_F(ShopFloor, FourBenchesGiveEachCapcodeOnceThroughAKilledBenchAndAStoppedServer) {
  // Four benches at once; bench 4's board goes quiet in the middle of its third pager's write, at
  // the request that would write capcode 1, and the bench is killed there.
  const Table first_image = image_of_row(1);
  const auto capcode_at = std::mismatch(fresh_.begin(), fresh_.end(), first_image.begin()).first - fresh_.begin();
  const int quiet_at = 2 * kWritesAPager + int(capcode_at) / kWriteChunk + 1;
  for (int b = 1; b <= kBenches; ++b) {
    bench(b).start_board(fresh_file(), fresh_file(), b == 4 ? std::optional(quiet_at) : std::nullopt);
    start_run(bench(b), lines("", kRows), false);
  }
  ASSERT_TRUE(wait_for([&] { return bench(4).board_went_quiet(); })) << bench(4).told();
  bench(4).kill_run();
  const std::optional<int> killed_row = under_way_on(bench(4));
  ASSERT_TRUE(killed_row) << bench(4).told();

  // The other three go on; the server stops at once in the middle of their run, while bench 1
  // writes a pager (held there until the server is down).
  const int passes_before = passes();
  ASSERT_TRUE(wait_for([&] { return passes() >= passes_before + 4 && bench(1).writing(); }));
  bench(1).pause_run();
  shop_server().stop_immediately();
  bench(1).resume_run();
  for (int b = 1; b <= 3; ++b) {
    EXPECT_EQ(bench(b).finish_run(), 1) << bench(b).told();
    EXPECT_NE(bench(b).err().find("ktx37ctl: The shop database cannot be reached: "), std::string::npos)
        << bench(b).told();
  }
  shop_server().start();
  ASSERT_LT(numbers("SELECT count(*) FROM ktx37.rows WHERE state = 'done'").front(), kRows - 3)
      << "too few rows left for the reruns";
  EXPECT_EQ(under_way_on(bench(4)), killed_row);
  const std::optional<int> stopped_row = under_way_on(bench(1));
  ASSERT_TRUE(stopped_row) << bench(1).told();

  // Each bench's rerun. A bench with its row under way settles it first, with the row's pager
  // kept on its board (the operator says it is that row's pager when it does not hold the row's
  // image), and takes that pager off after its PASS; then it runs on with new pagers, where
  // nothing typed answers Yes. Bench 4's row is left to bench 4.
  for (int b = 1; b <= 3; ++b) {
    bench(b).stop_board();
    if (const std::optional<int> row = under_way_on(bench(b))) {
      const bool holds_image = on_board(bench(b)) == image_of_row(*row);
      bench(b).start_board(bench(b).on_board_file(), fresh_file());
      start_run(bench(b), holds_image ? "\n" : "\nyes\n", true);
      EXPECT_EQ(bench(b).finish_run(), 0) << bench(b).told();
      EXPECT_NE(bench(b).out().find("PASS  row " + std::to_string(*row) + "\n"), std::string::npos) << bench(b).told();
      bench(b).stop_board();
    }
    bench(b).take_pager_off();
    bench(b).start_board(fresh_file(), fresh_file());
  }
  EXPECT_EQ(under_way_on(bench(1)), std::nullopt);
  for (int b = 1; b <= 3; ++b) start_run(bench(b), lines("", kRows), false);
  for (int b = 1; b <= 3; ++b) {
    EXPECT_EQ(bench(b).finish_run(), 0) << bench(b).told();
    EXPECT_NE(bench(b).out().find("No row is left to do; "), std::string::npos) << bench(b).told();
  }
  EXPECT_EQ(numbers("SELECT row_no FROM ktx37.rows WHERE state <> 'done'"), std::vector<std::int64_t>{*killed_row});
  EXPECT_EQ(under_way_on(bench(4)), killed_row);

  // Bench 4's rerun with the pager of its row back on its board, its write begun but short of
  // capcode 1: the operator says it is that row's pager.
  bench(4).stop_board();
  EXPECT_EQ(on_board(bench(4)), fresh_);
  bench(4).start_board(bench(4).on_board_file(), fresh_file());
  start_run(bench(4), "\nyes\n", true);
  EXPECT_EQ(bench(4).finish_run(), 0) << bench(4).told();
  EXPECT_NE(bench(4).err().find("Is this the pager that was being programmed as row " + std::to_string(*killed_row)),
            std::string::npos)
      << bench(4).told();
  EXPECT_NE(bench(4).out().find("PASS  row " + std::to_string(*killed_row) + "\n"), std::string::npos)
      << bench(4).told();
  EXPECT_NE(bench(4).out().find("Every row of the job is done.\n"), std::string::npos) << bench(4).told();

  // Nothing lost, nothing twice: every row done with one write in the history, the register
  // holds the order's capcodes, and each is on one pager, which holds its row's image.
  std::vector<std::int64_t> capcodes;
  for (const JobRow& row : job_.rows) capcodes.push_back(*row.capcodes[0]);
  EXPECT_EQ(numbers("SELECT count(*) FROM ktx37.rows WHERE state = 'done'").front(), kRows);
  EXPECT_EQ(numbers("SELECT count(*) FROM ktx37.history WHERE kind = 'written' AND outcome = 'OK' "
                    "GROUP BY row_no HAVING count(*) <> 1"),
            std::vector<std::int64_t>{});
  EXPECT_EQ(numbers("SELECT count(DISTINCT row_no) FROM ktx37.history WHERE kind = 'written' AND outcome = 'OK'"),
            std::vector<std::int64_t>{kRows});
  EXPECT_EQ(numbers("SELECT capcode FROM ktx37.register ORDER BY capcode"), capcodes);
  std::map<std::uint32_t, std::vector<Table>> pagers;
  for (int b = 1; b <= kBenches; ++b) {
    bench(b).stop_board();
    bench(b).take_pager_off();
    for (const auto& file : fs::directory_iterator(bench(b).pagers())) {
      const Table pager = read_table_file(file.path()).file.table;
      if (read_capcode(pager, 0) != kFreshCapcode) pagers[read_capcode(pager, 0)].push_back(pager);
    }
  }
  EXPECT_EQ(pagers.size(), std::size_t(kRows));
  for (int row = 1; row <= kRows; ++row) {
    const auto& held = pagers[*job_.rows[std::size_t(row - 1)].capcodes[0]];
    EXPECT_EQ(held, std::vector<Table>{image_of_row(row)}) << "row " << row;
  }

  // A second order that gives capcode 1 of row 39 again is refused, naming where it went.
  ASSERT_EQ(write_pager_table_file(path("t.tbl"), job_.template_table), "");
  std::ofstream(path("ward8.csv")) << "Capcode;Name\n0001304;Ann\n0005000;Bob\n";
  const Outcome clash =
      run({"job", "new", "ward8", "--shop", address_, "--template", path("t.tbl"), "--list", path("ward8.csv")});
  EXPECT_EQ(clash.status, 1);
  EXPECT_NE(clash.err.find(path("ward8.csv") + ": Line 2: capcode 1 0001304 was given to a pager as row 39 of order "
                                               "ward7 on "),
            std::string::npos)
      << clash.err;
  pg::Connection db(address_, "ktx37 tests");
  EXPECT_FALSE(load_order(db, "ward8"));
}

}  // namespace
}  // namespace ktx37::test
