// Pagers an hour of a shop floor: N benches (1, 2, 4, 8) program one order of 100,000 rows at
// once, each a ShopPress in a thread of its own on a simulated board of its own at line speed,
// with a new pager on the board for each press. Pagers an hour for N benches against N times one
// bench's (target: within 5 %), and the time a pager spends off the line, which is the shop's
// statements (claim, register lookup, finish) and the press's own work, against the line's floor
// of a pager (target: at most 2 %). A PostgreSQL server of its own keeps its flushes to disk as a
// shop's does; or the shop named. With --programs, each bench is a ktx37ctl job run --shop process
// on a ktx37sim of its own that hands out a new pager for each press: pagers an hour only.
//   build/bench/shop_floor_bench [PAGERS] [ROWS] [--shop URL] [--programs]
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <string>
#include <vector>

#include "bench/quiet_view.h"
#include "bench/shop_order.h"
#include "files/table_file.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_press.h"
#include "job/shop/shop_schema.h"
#include "link/board_link.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "sim/pty_board.h"
#include "table/start_table.h"
#include "tests/job/shop/local_postgres.h"

namespace {

using namespace ktx37;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Ms = std::chrono::duration<double, std::milli>;

// The time a bench's link spends on the line: in the port's calls, the clock's sleeps and the
// pump's waits. The rest of a press is off the line.
struct OnTheLine {
  Clock::duration spent{};
  template <class F>
  auto operator()(F&& call) {
    const auto start = Clock::now();
    struct Add {
      OnTheLine& line;
      Clock::time_point start;
      ~Add() { line.spent += Clock::now() - start; }
    } add{*this, start};
    return call();
  }
};

class TimedPort : public SerialPort {
 public:
  TimedPort(SerialPort& port, OnTheLine& line) : port_(port), line_(line) {}
  void select(int number) override { port_.select(number); }
  int selected() const override { return port_.selected(); }
  std::string device() const override { return port_.device(); }
  PortOpen open() override {
    return line_([&] { return port_.open(); });
  }
  bool is_open() const override { return port_.is_open(); }
  void close() override {
    line_([&] { port_.close(); });
  }
  bool clear() override {
    return line_([&] { return port_.clear(); });
  }
  bool send(const Bytes& block) override {
    return line_([&] { return port_.send(block); });
  }
  std::optional<int> waiting() override {
    return line_([&] { return port_.waiting(); });
  }
  std::optional<Bytes> read_all() override {
    return line_([&] { return port_.read_all(); });
  }
  PortDetails details(int number) const override { return port_.details(number); }

 private:
  SerialPort& port_;
  OnTheLine& line_;
};

class TimedClock : public ktx37::Clock {
 public:
  TimedClock(ktx37::Clock& clock, OnTheLine& line) : clock_(clock), line_(line) {}
  Micros now() override { return clock_.now(); }
  void sleep(Micros duration) override {
    line_([&] { clock_.sleep(duration); });
  }

 private:
  ktx37::Clock& clock_;
  OnTheLine& line_;
};

class TimedPump : public EventPump {
 public:
  TimedPump(EventPump& pump, OnTheLine& line) : pump_(pump), line_(line) {}
  void let_events_run(Micros max_wait, bool wake_on_data) override {
    line_([&] { pump_.let_events_run(max_wait, wake_on_data); });
  }

 private:
  EventPump& pump_;
  OnTheLine& line_;
};

struct BenchRun {
  int passed = 0;
  std::string failure;         // the first press that did not pass
  Clock::time_point finished;  // when its last press ended
  Seconds off_line{};          // its presses' time off the line
};

// One bench: `pagers` presses on a board of its own, each with a new pager, from `start`.
// A new pager: the start table with a capcode that the order does not give.
Table fresh_pager() {
  Table fresh = start_tbl();
  put_capcode(fresh, 0, 1234567);
  return fresh;
}

BenchRun run_bench(const std::string& address, const std::string& name, int pagers, std::latch& start) {
  BenchRun run;
  try {
    const Table fresh = fresh_pager();
    PtyBoard board(fresh, {});
    board.start();
    LinkKit kit = make_qt_link_kit({board.device()});
    OnTheLine line;
    TimedPort port(*kit.port, line);
    TimedClock clock(*kit.clock, line);
    TimedPump pump(*kit.pump, line);
    QuietView view;
    BoardLink link(port, clock, pump, view, view);
    pg::Connection db(address, "shop_floor_bench");
    ShopBench bench(db, kBenchOrder, name);
    bench.hold();
    const LocalTime now{2026, 12, 13, 10, 42, 0, 3600};
    ShopPress press(db, bench, kBenchOrder,
                    PressContext{link, view, [&] { return board.device(); }, [&] { return now; }, "shop_floor_bench"});
    start.arrive_and_wait();
    for (int i = 0; i < pagers; ++i) {
      board.put_pager(fresh);
      const auto t = Clock::now();
      const auto line_before = line.spent;
      const ShopPressResult result = press.press();
      run.off_line += (Clock::now() - t) - (line.spent - line_before);
      if (result.outcome == ShopPressResult::Outcome::Pass) {
        ++run.passed;
      } else if (run.failure.empty()) {
        run.failure = "row " + std::to_string(result.row) + ": " + result.reason;
      }
    }
  } catch (const std::exception& e) { run.failure = e.what(); }
  run.finished = Clock::now();
  return run;
}

struct FloorRun {
  double pagers_an_hour = 0;
  double off_line_ms = 0;  // a pager's time off the line, on average
  int passed = 0;
  std::string failure;
};

FloorRun run_floor(const std::string& address, int benches, int pagers) {
  std::vector<BenchRun> runs(static_cast<std::size_t>(benches));
  std::latch start(benches + 1);
  // Qt's threads: the port waits on its device as in ktx37ctl's main thread.
  std::vector<std::unique_ptr<QThread>> threads;
  for (int b = 0; b < benches; ++b) {
    threads.emplace_back(QThread::create([&, b] {
      runs[std::size_t(b)] =
          run_bench(address, "n" + std::to_string(benches) + "-bench-" + std::to_string(b + 1), pagers, start);
    }));
    threads.back()->start();
  }
  start.arrive_and_wait();
  const auto began = Clock::now();
  for (const auto& t : threads) t->wait();
  FloorRun floor;
  Clock::time_point last = began;
  Seconds off_line{};
  for (const BenchRun& run : runs) {
    last = std::max(last, run.finished);
    floor.passed += run.passed;
    off_line += run.off_line;
    if (floor.failure.empty()) floor.failure = run.failure;
  }
  const double wall = Seconds(last - began).count();
  floor.pagers_an_hour = wall > 0 ? floor.passed * 3600.0 / wall : 0;
  floor.off_line_ms = floor.passed ? Ms(off_line).count() / floor.passed : 0;
  return floor;
}

// The same floor with the programs: each bench a ktx37ctl process on a ktx37sim of its own,
// `pagers` input lines each, started together and timed until the last ends.
FloorRun run_floor_programs(const std::string& address, int benches, int pagers) {
  FloorRun floor;
  QTemporaryDir folder;
  const QString fresh = folder.filePath("fresh.tbl");
  if (const std::string error = write_pager_table_file(fresh.toStdString(), fresh_pager()); !error.empty()) {
    floor.failure = error;
    return floor;
  }
  std::vector<std::unique_ptr<QProcess>> sims, runs;
  for (int b = 0; b < benches; ++b) {
    const QString board = folder.filePath("board-" + QString::number(b + 1));
    sims.push_back(std::make_unique<QProcess>());
    sims.back()->start(KTX37SIM_PATH, {"--table", fresh, "--new-pager", fresh, "--link", board});
    if (!sims.back()->waitForReadyRead(10000)) {
      floor.failure = "ktx37sim did not start";
      return floor;
    }
  }
  const auto began = Clock::now();
  for (int b = 0; b < benches; ++b) {
    runs.push_back(std::make_unique<QProcess>());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder.filePath("data-" + QString::number(b + 1)));
    runs.back()->setProcessEnvironment(environment);
    runs.back()->start(KTX37CTL_PATH,
                       {"job", "run", kBenchOrder, "--shop", QString::fromStdString(address), "--port",
                        folder.filePath("board-" + QString::number(b + 1)), "--bench",
                        "p" + QString::number(benches) + "-bench-" + QString::number(b + 1), "--no-record", "--yes"});
    // Written now: a QProcess writes only while it is waited on.
    runs.back()->write(QByteArray(pagers, '\n'));
    runs.back()->waitForBytesWritten(10000);
    runs.back()->closeWriteChannel();
  }
  for (const auto& run : runs) {
    run->waitForFinished(-1);
    const QByteArray out = run->readAllStandardOutput();
    floor.passed += static_cast<int>(out.count("PASS  row "));
    if (run->exitCode() != 0 && floor.failure.empty())
      floor.failure = run->readAllStandardError().left(300).toStdString();
  }
  const double wall = Seconds(Clock::now() - began).count();
  floor.pagers_an_hour = wall > 0 ? floor.passed * 3600.0 / wall : 0;
  for (const auto& sim : sims) {
    sim->terminate();
    sim->waitForFinished(10000);
  }
  return floor;
}

// Probe and read of the whole pager, the write of the whole pager, the read back (no probe):
// what the line takes for a pager at the least.
Ms pager_line_floor() {
  const auto line = [](int bytes) { return Ms(kLineByteTime * bytes); };
  const Ms read = kTableSize / kReadChunk * line(kReadRequestSize + read_reply_size(kReadChunk));
  const Ms chunk = std::max(kWriteChunk * Ms(kByteWaitMs), line(write_request_size(kWriteChunk) + kAckSize));
  const Ms write = kTableSize / kWriteChunk * (chunk + std::chrono::duration_cast<Ms>(kChunkPause));
  return line(kReadRequestSize + kProbeReplySize) + read + write + read;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  int pagers = 10;
  int rows = 100000;
  std::string address;
  bool programs = false;
  std::vector<std::string> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--shop" && i + 1 < argc)
      address = argv[++i];
    else if (arg == "--programs")
      programs = true;
    else
      numbers.push_back(arg);
  }
  if (numbers.size() > 0) pagers = std::max(1, std::atoi(numbers[0].c_str()));
  if (numbers.size() > 1) rows = std::max(1, std::atoi(numbers[1].c_str()));

  std::unique_ptr<test::LocalPostgres> server;
  try {
    if (address.empty()) {
      server = std::make_unique<test::LocalPostgres>(true);
      address = server->address(server->create_database());
    }
    pg::Connection db(address, "shop_floor_bench");
    init_shop(db);
    if (!push_order(db, bench_order(rows), {"office", false, true, {}}).pushed) {
      std::fprintf(stderr, "the order was not pushed (its capcodes clash)\n");
      return 1;
    }
    const Ms floor = pager_line_floor();
    std::printf("Shop floor%s, order of %d rows, %d pagers a bench (%s); a pager's line floor %.0f ms\n",
                programs ? " of ktx37ctl processes" : "", rows, pagers,
                server ? "a server of its own, flushed to disk" : "the shop named", floor.count());
    double one = 0;
    for (const int benches : {1, 2, 4, 8}) {
      const FloorRun run =
          programs ? run_floor_programs(address, benches, pagers) : run_floor(address, benches, pagers);
      if (benches == 1) one = run.pagers_an_hour;
      const double ratio = one > 0 ? run.pagers_an_hour / (benches * one) : 0;
      const double share = run.off_line_ms / floor.count();
      if (programs) {
        std::printf(" %d bench%s %6.0f pagers an hour, %.3f of %d x one bench's %s%s%s\n", benches,
                    benches == 1 ? ": " : "es:", run.pagers_an_hour, ratio, benches,
                    ratio >= 0.95 ? "(within 5 %)" : "(OVER 5 %)", run.failure.empty() ? "" : "; FAIL ",
                    run.failure.c_str());
        continue;
      }
      std::printf(
          " %d bench%s %6.0f pagers an hour, %.3f of %d x one bench's %-12s  off the line %5.1f ms a pager, "
          "%.2f %% of the floor %s%s%s\n",
          benches, benches == 1 ? ": " : "es:", run.pagers_an_hour, ratio, benches,
          ratio >= 0.95 ? "(within 5 %)" : "(OVER 5 %)", run.off_line_ms, 100 * share,
          share <= 0.02 ? "(within 2 %)" : "(OVER 2 %)", run.failure.empty() ? "" : "; FAIL ", run.failure.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shop_floor_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
