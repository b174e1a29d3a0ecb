// record_bench: the programming record's viewer and the order code's lookup on a record of
// 100,000 lines (a shop's few years), each timed from the file on disk, with the peak memory.
// The viewer's load is the reader, the table model and the dialog shown and painted
// offscreen. Targets: the viewer's load within 0.5 s, its memory well below 100 MB.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>

#include "pager/capcode.h"
#include "production/qt/record_filter.h"
#include "production/record_line.h"
#include "production/record_written_capcodes.h"
#include "table/start_table.h"
#include "ui/record_dialog.h"

namespace {

using namespace ktx37;
using Ms = std::chrono::duration<double, std::milli>;

// The peak resident size of the whole process so far, which on Linux getrusage reports in KiB; it
// never falls, so a later reading also covers everything measured before it.
long peak_kib() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss;
}

// CPU time of all the process's threads, user and system together, in ms.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall time, and the CPU time that the machine's other work cannot stretch.
struct Timing {
  double wall_ms;
  double cpu_ms;
};

// The CPU clock is read before the wall clock starts and after it stops, so both times bracket the
// body alike.
Timing timed(const std::function<void()>& body) {
  const double cpu = cpu_ms();
  const auto start = std::chrono::steady_clock::now();
  body();
  return {Ms(std::chrono::steady_clock::now() - start).count(), cpu_ms() - cpu};
}

// Writes, reads and verifies, a failure now and then, every tenth line an order's press.
void write_record(const std::string& file, int lines) {
  // Binary mode keeps the line endings that record_line writes exactly as they are.
  std::ofstream out(file, std::ios::binary);
  out << record_header();
  Table tbl = start_tbl();
  const char* commands[] = {"write", "series", "read", "verify"};
  for (int i = 0; i < lines; ++i) {
    const LocalTime t{2023 + i / 40000, 1 + (i / 3000) % 12, 1 + (i / 100) % 28, 8 + (i / 10) % 10, i % 60, 7, 3600};
    put_capcode(tbl, 0, 8 + static_cast<std::uint32_t>(i) * 8 % kCapcodeMax);
    const bool failed = i % 17 == 0;
    const RecordEntry e{t,
                        i % 3 ? "ktx37prog" : "ktx37ctl",
                        i % 10 == 9 ? kJobPressCommand : commands[i % 4],
                        "/dev/ttyUSB0",
                        failed ? "Write Error !, please check the pager" : kOutcomeOk,
                        tbl,
                        i % 5 ? "" : "/home/shop/.local/share/ktx37/backups/2026-12-12_10-31-05_0001000.tbl"};
    std::string line = record_line(e);
    if (i % 10 == 9) line.insert(line.size() - 2, ",Klinikum Nord," + std::to_string(i / 10 + 1));
    out << line;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Runs without a display unless the caller has chosen a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  QTemporaryDir dir;
  const QString file = dir.filePath("programming-record.csv");
  write_record(file.toStdString(), lines);
  // Taken after the record is written, so this peak already includes the writer.
  const long before_kib = peak_kib();

  const Timing reader = timed([&] { read_record_file(file.toStdString()); });
  // The dialog is built, shown, painted and destroyed inside the timing, and the peak read
  // afterwards includes it.
  const Timing viewer = timed([&] {
    RecordDialog dialog(file, [](const QString&) {});
    dialog.show();
    QApplication::processEvents();
    dialog.repaint();
  });
  const long viewer_kib = peak_kib();

  // A second dialog, kept alive for the filter runs; its own load is not timed.
  RecordDialog dialog(file, [](const QString&) {});
  QLineEdit* filter = dialog.filter();
  // Only setText is timed, so this measures whatever filtering happens while that call runs.
  const auto find = [&](const char* typed) { return timed([&] { filter->setText(QString::fromUtf8(typed)); }); };
  const Timing capcode = find("0001000");
  const Timing text = find("nord");
  const Timing nowhere = find("no such text");

  std::string error;
  std::optional<RecordWrittenCapcodes> written;
  const Timing lookup = timed([&] { written = read_written_capcodes(file.toStdString(), error); });

  std::printf("record of %d lines (wall ms / CPU ms)\n", lines);
  std::printf("reader alone:                            %7.1f / %7.1f\n", reader.wall_ms, reader.cpu_ms);
  std::printf("viewer load (read, model, dialog shown): %7.1f / %7.1f   target 500 ms %s\n", viewer.wall_ms,
              viewer.cpu_ms, viewer.wall_ms <= 500 ? "met" : "MISSED");
  std::printf("filter, a capcode:                       %7.1f / %7.1f\n", capcode.wall_ms, capcode.cpu_ms);
  std::printf("filter, text:                            %7.1f / %7.1f\n", text.wall_ms, text.cpu_ms);
  std::printf("filter, text found nowhere:              %7.1f / %7.1f\n", nowhere.wall_ms, nowhere.cpu_ms);
  std::printf("lookup of the capcodes written OK:       %7.1f / %7.1f   %s\n", lookup.wall_ms, lookup.cpu_ms,
              written ? (written->written_on(16) ? "capcode 16 found" : "capcode 16 MISSING") : error.c_str());
  std::printf("peak memory: %ld KiB before the viewer, %ld KiB with it (target well below 100 MB)\n", before_kib,
              viewer_kib);
  // The exit status follows the viewer's load target alone.
  return viewer.wall_ms <= 500 ? 0 : 1;
}
