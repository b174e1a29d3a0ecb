// How long one label takes to render as a PDF, for every label size, and a full A4 sheet; the
// target is 20 ms a label. With a folder argument, the PDFs of one label of each size (and the
// sheet) are left there to look at.
//
//   label_bench [ROUNDS] [FOLDER]

#include <QElapsedTimer>
#include <QString>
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

ktx37::LabelData sample(int row) {
  return {"Ward 7 Night Nurse",
          {QString("%1").arg(1000 + 8 * row, 7, 10, QChar('0')).toStdString(), "2000000", "2000001", "0000008"},
          "153.00000 MHz",
          "1200 baud",
          "St Mary 2026",
          row,
          "2026-12-13"};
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
