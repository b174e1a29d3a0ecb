// How long one label takes to render as a PDF, for every label size, and a full A4 sheet; the
// target is 20 ms a label. Then what one pager's label costs a run that labels an order of ROWS
// pagers (default 2,000) into one PDF, at its first row and at its last, for a roll and a sheet:
// the target is the last within 1.5 times the first. Means of ten labels at each end move with
// what else the machine runs meanwhile; the verdict compares labels taken in pairs instead, one
// added to a fresh file and one more to the order's file, fifty times, the median of each. With a
// folder argument, the PDFs of one label of each size (and the sheet) and the orders' labels (with
// the fifty added in pairs) are left there to look at.
//
//   label_bench [ROUNDS] [FOLDER] [ROWS]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "job/labels/delivery_pdf.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_sizes.h"
#include "job/labels/painting_app.h"

namespace {

constexpr int kPairs = 50;

ktx37::LabelData sample(int row) {
  return {"Ward 7 Night Nurse",
          {QString("%1").arg(1000 + 8 * row, 7, 10, QChar('0')).toStdString(), "2000000", "2000001", "0000008"},
          "153.00000 MHz",
          "1200 baud",
          "St Mary 2026",
          row,
          "2026-12-13"};
}

// The processor time that adding the label of `row` takes, in ms; negative when it fails.
double timed_add(ktx37::PdfLabelSink& sink, int row) {
  const std::clock_t start = std::clock();
  const ktx37::LabelsOut out = sink.add(sample(row));
  const double ms = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
  if (out.error.empty()) return ms;
  std::fprintf(stderr, "%s\n", out.error.c_str());
  return -1;
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto app = ktx37::painting_application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const std::filesystem::path folder = argc > 2 ? argv[2] : "";

  // Wall time, and this process's processor time: on a busy machine the second shows the work.
  std::printf("%-8s %10s %10s %10s\n", "size", "ms/label", "cpu ms", "target");
  for (const ktx37::LabelSize& size : ktx37::label_sizes()) {
    const std::vector<ktx37::LabelData> one = {sample(1)};
    (void)ktx37::labels_pdf(one, size);  // fonts and the PDF engine loaded once
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu_start = std::clock();
    for (int i = 0; i < rounds; ++i) (void)ktx37::labels_pdf(one, size);
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    const double cpu_ms = 1000.0 * (std::clock() - cpu_start) / CLOCKS_PER_SEC / rounds;
    std::printf("%-8s %10.2f %10.2f %10d %s\n", size.name.c_str(), ms, cpu_ms, 20, ms <= 20 ? "ok" : "SLOW");
    if (!folder.empty()) {
      std::vector<ktx37::LabelData> labels = one;
      if (size.columns > 0)
        for (int row = 2; row <= ktx37::labels_per_page(size); ++row) labels.push_back(sample(row));
      const std::string error = ktx37::write_labels_pdf(folder / (size.name + ".pdf"), labels, size);
      if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    }
  }

  // A run that labels a whole order: each label is added at the end of the file.
  const int order_rows = argc > 3 ? std::max(2, std::atoi(argv[3])) : 2000;
  const std::filesystem::path scratch =
      folder.empty() ? std::filesystem::temp_directory_path() /
                           ("ktx37_label_bench_" + std::to_string(QCoreApplication::applicationPid()))
                     : folder;
  std::filesystem::create_directories(scratch);
  std::printf("\none pager's label in a run of %d (cpu ms; target: the last within 1.5 x the first)\n", order_rows);
  std::printf("%-8s %10s %10s %10s %10s %12s %12s %10s\n", "size", "row 1", "rows 2-11", "last 10", "row last",
              "paired 2-51", "paired last", "file MB");
  for (const char* name : {"62x29", "a4-3x8"}) {
    const ktx37::LabelSize size = *ktx37::label_size(name);
    const std::filesystem::path pdf = scratch / ("order-" + size.name + ".pdf");
    std::filesystem::remove(pdf);
    ktx37::PdfLabelSink sink(pdf, size);
    std::vector<double> cpu(static_cast<std::size_t>(order_rows) + 1);
    for (int row = 1; row <= order_rows; ++row)
      if ((cpu[static_cast<std::size_t>(row)] = timed_add(sink, row)) < 0) return 1;
    const double file_mb = std::filesystem::file_size(pdf) / 1e6;
    // In pairs: a label early in a fresh file (its first, made whole, left out), then one more at
    // the end of the order's file.
    const std::filesystem::path fresh_pdf = scratch / ("fresh-" + size.name + ".pdf");
    std::filesystem::remove(fresh_pdf);
    ktx37::PdfLabelSink fresh(fresh_pdf, size);
    if (timed_add(fresh, 1) < 0) return 1;
    std::vector<double> early, late;
    for (int k = 2; k <= kPairs + 1; ++k) {
      early.push_back(timed_add(fresh, k));
      late.push_back(timed_add(sink, order_rows + k - 1));
      if (early.back() < 0 || late.back() < 0) return 1;
    }
    std::filesystem::remove(fresh_pdf);
    // Ten rows at each end (fewer in a shorter order).
    const auto mean = [&](int from, int to) {
      from = std::clamp(from, 2, order_rows);
      to = std::clamp(to, from, order_rows);
      double sum = 0;
      for (int row = from; row <= to; ++row) sum += cpu[static_cast<std::size_t>(row)];
      return sum / (to - from + 1);
    };
    const double first_ten = mean(2, 11);
    const double last_ten = mean(order_rows - 9, order_rows);
    const double first = median(early);
    const double last = median(late);
    std::printf("%-8s %10.2f %10.2f %10.2f %10.2f %12.2f %12.2f %10.1f %s (x %.2f; means x %.2f)\n", name, cpu[1],
                first_ten, last_ten, cpu[static_cast<std::size_t>(order_rows)], first, last, file_mb,
                last <= 1.5 * first ? "ok" : "GROWS", last / first, last_ten / first_ten);
    // For comparison: the file written whole, as each label once did.
    std::vector<ktx37::LabelData> all;
    for (int row = 1; row <= order_rows; ++row) all.push_back(sample(row));
    const std::clock_t start = std::clock();
    const QByteArray whole = ktx37::labels_pdf(all, size);
    std::printf("%-8s the whole file written at once: %.0f cpu ms, %.1f MB\n", name,
                1000.0 * (std::clock() - start) / CLOCKS_PER_SEC, whole.size() / 1e6);
    if (folder.empty()) std::filesystem::remove(pdf);
  }
  if (folder.empty()) std::filesystem::remove_all(scratch);

  // The delivery list of a large order.
  for (const int rows : {120, 2000}) {
    ktx37::DeliveryList list{
        "St Mary 2026", rows, 0, 0, {"Row", "Name", "Capcodes", "Frequency", "Baud", "Time", "Port"}, {}};
    for (int row = 1; row <= rows; ++row)
      list.lines.push_back({std::to_string(row), "Ward 7 Night Nurse", sample(row).qr_text(), "153.00000 MHz",
                            "1200 baud", "2026-12-13T10:42:00+01:00", "/dev/ttyUSB0"});
    QElapsedTimer timer;
    timer.start();
    const QByteArray pdf = ktx37::delivery_pdf(list);
    std::printf("delivery list of %d rows: %.0f ms, %lld bytes\n", rows, timer.nsecsElapsed() / 1e6,
                static_cast<long long>(pdf.size()));
    if (!folder.empty() && rows == 120) {
      const std::string error = ktx37::write_delivery_pdf(folder / "delivery.pdf", list);
      if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    }
  }
  return 0;
}
