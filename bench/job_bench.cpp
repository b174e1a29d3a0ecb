// Orders: one pager of a job (probe, read, write, read back, saves of the job file) against the
// simulated board on a pseudo-terminal, timed against its line floor (target <= 1.10); and the
// open of a job file of 100,000 rows (target <= 0.5 s), to do and done, with its save (done after
// every change of a row, so it adds to each pager of a large order).
//   build/bench/job_bench [PAGERS] [ROWS]
#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "bench/quiet_view.h"
#include "job/job_file.h"
#include "job/job_press.h"
#include "link/frames.h"
#include "link/qt/qt_link_kit.h"
#include "sim/pty_board.h"
#include "table/start_table.h"

namespace {

using namespace ktx37;
using Ms = std::chrono::duration<double, std::milli>;

Ms line(int bytes) { return kLineByteTime * bytes; }

// Probe and read of the whole table, the write of the whole table, the read back (no probe).
Ms press_line_floor() {
  const Ms read = kTableSize / kReadChunk * line(kReadRequestSize + read_reply_size(kReadChunk));
  const Ms chunk = std::max(kWriteChunk * Ms(kByteWaitMs), line(write_request_size(kWriteChunk) + kAckSize));
  const Ms write = kTableSize / kWriteChunk * (chunk + std::chrono::duration_cast<Ms>(kChunkPause));
  return line(kReadRequestSize + kProbeReplySize) + read + write + read;
}

Job job_of(int rows, bool done) {
  Job job;
  job.name = "bench";
  job.created = "2026-12-13T09:00:00+01:00";
  job.source = "plan 8 +8";
  job.template_table = start_tbl();
  job.extra_columns = {"ward"};
  job.rows.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    JobRow& row = job.rows[static_cast<std::size_t>(i)];
    row.line = i + 2;
    row.name = "Pager " + std::to_string(i + 1);
    row.capcodes[0] = static_cast<std::uint32_t>(8 + 8 * (i % 262000));
    if (i >= 262000) row.capcodes[0] = static_cast<std::uint32_t>(9 + i);
    row.extra = {"Ward " + std::to_string(i % 40)};
    if (done) {
      row.state = RowState::Done;
      row.attempts = 1;
      row.time = "2026-12-13T10:42:07+01:00";
      row.port = "/dev/ttyUSB0";
      row.copy = start_tbl();
      row.image = row_image(job, static_cast<std::size_t>(i));
    }
  }
  return job;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int pagers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int rows = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
  QTemporaryDir dir;

  std::printf("open of a job of %d rows (target 0.5 s)\n", rows);
  for (const bool done : {false, true}) {
    const std::filesystem::path path = dir.filePath(done ? "done.ktxjob" : "todo.ktxjob").toStdString();
    const Job job = job_of(rows, done);
    const auto save_start = std::chrono::steady_clock::now();
    if (const std::string error = save_job_file(path, job); !error.empty()) {
      std::fprintf(stderr, "cannot save %s: %s\n", path.string().c_str(), error.c_str());
      return 1;
    }
    const double save = seconds_since(save_start);
    const double cpu0 = double(std::clock()) / CLOCKS_PER_SEC;
    const auto start = std::chrono::steady_clock::now();
    const JobRead read = read_job_file(path);
    const double wall = seconds_since(start);
    const double cpu = double(std::clock()) / CLOCKS_PER_SEC - cpu0;
    std::printf("  %-6s %8.1f MB  %6.3f s wall  %6.3f s cpu  %s   (its save, after each row: %.3f s)\n",
                done ? "done" : "to do", double(std::filesystem::file_size(path)) / 1e6, wall, cpu,
                read.job ? "ok" : read.error.c_str(), save);
  }

  PtyBoard board(start_tbl(), {});
  board.start();
  LinkKit kit = make_qt_link_kit({board.device()});
  QuietView view;
  BoardLink link(*kit.port, *kit.clock, *kit.pump, view, view);
  Job job = job_of(pagers, false);
  const std::filesystem::path path = dir.filePath("press.ktxjob").toStdString();
  save_job_file(path, job);
  PressContext context{link, view, [&] { return board.device(); }, [] { return LocalTime{}; }, "bench"};
  JobPress press(job, path, std::move(context));
  const Ms floor = press_line_floor();
  std::printf("one pager of a job: line floor %.1f ms (target ratio 1.10)\n", floor.count());
  for (int i = 0; i < pagers; ++i) {
    board.put_pager(start_tbl());
    const auto start = std::chrono::steady_clock::now();
    const PressResult result = press.press();
    const Ms wall = std::chrono::steady_clock::now() - start;
    std::printf("  pager %d  %8.1f ms  ratio %.3f  %s\n", i + 1, wall.count(), wall / floor,
                result.outcome == PressResult::Outcome::Pass ? "PASS" : result.reason.c_str());
  }
  return 0;
}
