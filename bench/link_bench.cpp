// link_bench: probe, read, write and verify against the simulated board on a pseudo-terminal,
// each timed against two floors. The pace floor is what the protocol's fixed waits allow: a
// read chunk's 3 ms waits per byte run while its reply is on the line, a write's
// acknowledgement wait begins after its 3 ms waits. The line floor is the bytes on the line at
// 9600 baud plus the pauses that remain: a read takes its reply as soon as it is complete.
// Read and verify start with the probe, as the commands do.
// The series presses of the programming dialog follow, without and with a copy of each pager
// kept first: without it a press is exactly a write.
// Targets: read and verify within 10% of their line floor, the others within 5% of their pace
// floor; CPU time under 5% of the wall time.
#include <QCoreApplication>

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

#include <QTemporaryDir>

#include "link/board_link.h"
#include "link/program_session.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "production/local_time.h"
#include "production/pager_copies.h"
#include "sim/pty_board.h"

namespace {

using namespace ktx37;
using Ms = std::chrono::duration<double, std::milli>;

class SilentView : public ProgramView, public Messenger {
 public:
  void show_capcode_labels(bool, bool) override {}
  void set_capcode_labels(const std::string&, const std::string&) override {}
  void show_series_buttons() override {}
  void enable_series_buttons(bool) override {}
  void set_status(const std::string&) override {}
  void set_progress_max(int) override {}
  void set_progress_value(int) override {}
  void set_progress_colour(ProgressColour) override {}
  void tell(const std::string& text, MsgIcon, const std::string&) override { told = text; }
  bool ask_ok_cancel(const std::string&, MsgIcon) override { return true; }
  bool ask_yes_no(const std::string&, MsgIcon) override { return true; }
  bool ask_guarded(const std::string&, Risk) override { return false; }
  std::string told;
};

constexpr int kLastAddress = kTableSize - 1;

// Series writing with "1st Capcode Auto Increase" and step 8.
class SeriesHost : public PagerHost {
 public:
  explicit SeriesHost(const Table& tbl) : table_(tbl) {}
  Table& working_table() override { return table_; }
  bool write_mode() const override { return true; }
  bool auto_inc1() const override { return true; }
  bool auto_inc2() const override { return false; }
  int add_val() const override { return 8; }
  std::string capcode_text(int slot) const override { return ktx37::capcode_text(read_capcode(table_, slot)); }
  void set_capcode_text(int, const std::string&) override {}
  void take_read_table(const Table&) override {}

 private:
  Table table_;
};

Ms line(int bytes) { return kLineByteTime * bytes; }
Ms fixed(Micros d) { return std::chrono::duration_cast<Ms>(d); }

// The floors of the runs over the whole table.
Ms probe_floor() { return line(kReadRequestSize + kProbeReplySize); }
Ms read_chunk_line() { return line(kReadRequestSize + read_reply_size(kReadChunk)); }
Ms read_pace_floor() { return kTableSize / kReadChunk * std::max(kReadChunk * Ms(kByteWaitMs), read_chunk_line()); }
Ms read_line_floor() { return kTableSize / kReadChunk * read_chunk_line(); }
Ms write_floor() {
  const Ms chunk = std::max(kWriteChunk * Ms(kByteWaitMs), line(write_request_size(kWriteChunk) + kAckSize));
  return kTableSize / kWriteChunk * (chunk + fixed(kChunkPause));
}

Ms thread_cpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return Ms(ts.tv_sec * 1e3 + ts.tv_nsec / 1e6);
}

Ms process_cpu() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  const auto ms = [](const timeval& tv) { return tv.tv_sec * 1e3 + tv.tv_usec / 1e3; };
  return Ms(ms(use.ru_utime) + ms(use.ru_stime));
}

struct Sample {
  Ms wall{0}, cpu{0}, all_cpu{0};
  bool ok = true;
};

Sample measure(const std::function<bool()>& run) {
  const auto wall0 = std::chrono::steady_clock::now();
  const Ms cpu0 = thread_cpu(), all0 = process_cpu();
  Sample s;
  s.ok = run();
  s.wall = std::chrono::steady_clock::now() - wall0;
  s.cpu = thread_cpu() - cpu0;
  s.all_cpu = process_cpu() - all0;
  return s;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  Table pager{};
  for (std::size_t i = 0; i < pager.size(); ++i) pager[i] = static_cast<std::uint8_t>(i * 7 + 3);
  PtyBoard board(pager, {});
  board.start();
  LinkKit kit = make_qt_link_kit({board.device()});
  SilentView view;
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, view);
  Table scratch{};

  Table series_table = pager;
  put_capcode(series_table, 0, 1000);
  SeriesHost host(series_table);
  ProgramSession plain(link, host, view);
  ProgramSession kept(link, host, view);
  QTemporaryDir copies_dir;
  PagerCopies copies(
      copies_dir.path().toStdString(), [] { return LocalTime{}; }, view);
  kept.set_hooks(&copies, nullptr);

  struct Run {
    const char* name;
    Ms pace_floor;
    Ms line_floor;
    std::function<bool()> body;
  };
  const Ms verify_pause = fixed(kVerifyPause);
  const Run runs[] = {
      {"probe", probe_floor(), probe_floor(), [&] { return link.where_board(); }},
      {"read", probe_floor() + read_pace_floor(), probe_floor() + read_line_floor(),
       [&] { return link.where_board() && link.eep_readall(scratch, 0, kLastAddress); }},
      {"write", write_floor(), write_floor(), [&] { return link.tbl_writeall(pager, 0, kLastAddress); }},
      {"verify", probe_floor() + read_pace_floor() + verify_pause, probe_floor() + read_line_floor() + verify_pause,
       [&] { return link.where_board() && link.verify(pager); }},
      {"series", write_floor(), write_floor(), [&] { return plain.series_write(); }},
      {"series+copy", read_pace_floor() + write_floor(), read_line_floor() + write_floor(),
       [&] { return kept.series_write(); }},
  };

  std::printf("%-11s %9s %9s %9s %9s %9s %9s %8s %11s\n", "run", "pace ms", "line ms", "wall ms", "wall/pace",
              "wall/line", "cpu ms", "cpu/wall", "cpu+sim ms");
  bool all_ok = true;
  for (const Run& run : runs) {
    Sample total;
    for (int i = 0; i < rounds; ++i) {
      const Sample s = measure(run.body);
      total.wall += s.wall;
      total.cpu += s.cpu;
      total.all_cpu += s.all_cpu;
      total.ok = total.ok && s.ok;
    }
    const double n = rounds;
    const double wall = total.wall.count() / n;
    std::printf("%-11s %9.1f %9.1f %9.1f %9.3f %9.3f %9.2f %7.2f%% %11.2f%s\n", run.name, run.pace_floor.count(),
                run.line_floor.count(), wall, wall / run.pace_floor.count(), wall / run.line_floor.count(),
                total.cpu.count() / n, 100.0 * total.cpu.count() / total.wall.count(), total.all_cpu.count() / n,
                total.ok ? "" : "  FAILED");
    all_ok = all_ok && total.ok;
  }
  std::printf("(mean of %d rounds; cpu: the link's thread; cpu+sim: the whole process)\n", rounds);
  return all_ok ? 0 : 1;
}
