// Where the labels of a run go: a PDF that is whole after every label, and a printer that gets
// a roll's labels at once and a sheet's when it is full.
#include <gtest/gtest.h>

#include <QPrinter>
#include <fstream>
#include <functional>
#include <iterator>

#include "job/labels/label_pages.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_printer.h"
#include "job/labels/label_sizes.h"
#include "paper_tools.h"

namespace ktx37::test {

namespace {

LabelData pager(int row) {
  return {"",
          {QString("%1").arg(1000 + 8 * row, 7, 10, QChar('0')).toStdString()},
          "153.00000 MHz",
          "1200 baud",
          "order",
          row,
          "2026-12-13"};
}

// Records each print job's rows; fails while `refuse` is set.
class FakePrinter : public LabelPrinter {
 public:
  std::string print(const std::vector<LabelData>& labels, const LabelSize&) override {
    if (refuse) return "The printer is out of labels.";
    std::vector<int> rows;
    for (const LabelData& label : labels) rows.push_back(label.row);
    jobs->push_back(rows);
    return {};
  }
  std::vector<std::vector<int>>* jobs;
  bool refuse = false;
};

}  // namespace

TEST(PdfLabelSink, FileIsWholeAfterEveryLabelAndKeepsEarlierOnes) {
  TestFolder folder;
  const auto pdf = folder / "run.pdf";
  PdfLabelSink sink(pdf, *label_size("54x25"), {pager(1)});
  for (int row = 2; row <= 4; ++row) {
    ASSERT_EQ(sink.add(pager(row)).error, "");
    EXPECT_EQ(pdf_pages(pdf), row);
  }
  EXPECT_TRUE(pdf_text(pdf).contains("Row 1"));
  EXPECT_EQ(pdf_qr_codes(pdf, 4), QStringList{"0001032"});
}

TEST(PdfLabelSink, LabelOfAFailedWriteGoesIntoTheNextOne) {
  TestFolder folder;
  const auto pdf = folder / "later" / "run.pdf";
  PdfLabelSink sink(pdf, *label_size("62x29"));
  EXPECT_NE(sink.add(pager(1)).error, "");
  EXPECT_FALSE(std::filesystem::exists(pdf));
  std::filesystem::create_directory(folder / "later");
  ASSERT_EQ(sink.add(pager(2)).error, "");
  EXPECT_EQ(pdf_pages(pdf), 2);
}

std::string bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<LabelData> pagers(int first, int last) {
  std::vector<LabelData> labels;
  for (int row = first; row <= last; ++row) labels.push_back(pager(row));
  return labels;
}

// Labels are added at the file's end, run after run: what the file held stays byte for byte, a
// run stopped between two labels or in the middle of a write leaves a file that the next run
// adds to, and qpdf finds the file sound with every label in its place.
TEST(PdfLabelSink, GrowsAtItsEndRunAfterRunAndStaysAValidPdf) {
  const struct {
    const char* size;
    int first_run, second_run;  // the rows labelled by the end of each
    int pages;                  // with one label more after the cut write
  } cases[] = {
      {"62x29", 2, 4, 5},
      {"a4-3x8", 13, 25, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const LabelSize size = *label_size(c.size);
    TestFolder folder;
    const auto pdf = folder / "run.pdf";
    std::string before;
    const auto add_rows = [&](int first, int last) {
      PdfLabelSink sink(pdf, size, pagers(1, first - 1));
      for (int row = first; row <= last; ++row) {
        const LabelsOut out = sink.add(pager(row));
        ASSERT_EQ(out.error, "");
        EXPECT_EQ(out.rows, std::vector<int>{row});
        const std::string now = bytes_of(pdf);
        EXPECT_TRUE(now.starts_with(before)) << "row " << row << " rewrote the file";
        before = now;
      }
      EXPECT_EQ(pdf_check(pdf), "");
    };
    add_rows(1, c.first_run);
    add_rows(c.first_run + 1, c.second_run);
    // A power cut in the middle of the next write: part of an update stands after the last one.
    std::ofstream(pdf, std::ios::binary | std::ios::app) << "999 0 obj\n<< /Type /Page /Parent 3";
    add_rows(c.second_run + 1, c.second_run + 1);

    const int last = c.second_run + 1;
    EXPECT_EQ(pdf_pages(pdf), c.pages);
    const QSizeF last_page = pdf_page_mm(pdf, c.pages);
    const bool sheet = size.columns > 0;
    EXPECT_NEAR(last_page.width(), sheet ? size.sheet_width_mm : size.width_mm, 0.4);
    EXPECT_NEAR(last_page.height(), sheet ? size.sheet_height_mm : size.height_mm, 0.4);
    const QString text = pdf_text(pdf);
    for (int row = 1; row <= last; ++row) EXPECT_TRUE(text.contains(QString("Row %1 ").arg(row))) << row;
    // The first label added to the page that the file was made with, and the last label.
    const int per_page = labels_per_page(size);
    for (const int row : {2, last}) {
      SCOPED_TRACE(row);
      const int page = (row - 1) / per_page + 1;
      EXPECT_EQ(pdf_qr_codes(pdf, page, label_place_mm(size, (row - 1) % per_page)),
                QStringList{"000" + QString::number(1000 + 8 * row)});
    }
  }
}

// A run stopped after its label went into the file but before the job said so: the next run
// does not add it twice. A file that another job, another size or an earlier version of this
// program made is made anew, starting with the labels made so far; a file that is no PDF is left
// alone.
TEST(PdfLabelSink, AddsToAFileOnlyWhatItLacks) {
  TestFolder folder;
  const auto pdf = folder / "run.pdf";
  const LabelSize roll = *label_size("62x29");
  ASSERT_EQ(PdfLabelSink(pdf, roll).add(pager(1)).error, "");
  ASSERT_EQ(PdfLabelSink(pdf, roll, {pager(1)}).add(pager(2)).error, "");
  const std::string two = bytes_of(pdf);
  const LabelsOut again = PdfLabelSink(pdf, roll, {pager(1)}).add(pager(2));
  EXPECT_EQ(again.error, "");
  EXPECT_EQ(again.rows, std::vector<int>{2});
  EXPECT_EQ(bytes_of(pdf), two);

  LabelData other_job = pager(3);
  other_job.job = "another order";
  const struct {
    const char* what;
    std::function<void()> make;
    int pages;
  } cases[] = {
      {"another job's", [&] { ASSERT_EQ(write_labels_pdf(pdf, {other_job}, roll), ""); }, 3},
      {"another size's", [&] { ASSERT_EQ(write_labels_pdf(pdf, pagers(1, 2), *label_size("54x25")), ""); }, 3},
      {"an earlier version's, unmarked",
       [&] {
         const QByteArray plain = labels_pdf(pagers(1, 5), roll);
         std::ofstream(pdf, std::ios::binary | std::ios::trunc) << plain.toStdString();
       },
       3},
      {"one that lacks a label made", [&] { ASSERT_EQ(write_labels_pdf(pdf, pagers(2, 2), roll), ""); }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    ASSERT_EQ(PdfLabelSink(pdf, roll, pagers(1, 2)).add(pager(3)).error, "");
    EXPECT_EQ(pdf_pages(pdf), c.pages);
    EXPECT_EQ(pdf_check(pdf), "");
    const QString text = pdf_text(pdf);
    EXPECT_FALSE(text.contains("another order"));
    EXPECT_FALSE(text.contains("Row 5"));
  }

  std::ofstream(folder / "order.csv", std::ios::binary) << "capcode\n1000\n";
  EXPECT_EQ(labels_pdf_refusal(folder / "order.csv"), "it is not a PDF");
  const LabelsOut refused = PdfLabelSink(folder / "order.csv", roll).add(pager(1));
  EXPECT_TRUE(refused.rows.empty());
  EXPECT_NE(refused.error.find("it is not a PDF"), std::string::npos) << refused.error;
  EXPECT_EQ(bytes_of(folder / "order.csv"), "capcode\n1000\n");
  EXPECT_EQ(labels_pdf_refusal(pdf), "");
  EXPECT_EQ(labels_pdf_refusal(folder / "none.pdf"), "");
  EXPECT_EQ(labels_pdf_refusal(folder.path()), "it is not a file");
}

// Files that the program wrote in December 2026 (rows 1 and 2, the second added as an update):
// a later run adds to them at their end, with the labels before kept in their places.
TEST(PdfLabelSink, AddsToFilesOfTheEarlierVersion) {
  const struct {
    const char* file;
    const char* size;
    int pages;  // with rows 3 and 4
  } cases[] = {
      {"roll_54x25_rows_1_2.pdf", "54x25", 4},
      {"sheet_a4-3x8_rows_1_2.pdf", "a4-3x8", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const LabelSize size = *label_size(c.size);
    TestFolder folder;
    const auto pdf = folder / "run.pdf";
    std::filesystem::copy_file(std::filesystem::path(KTX37_LABELS_TEST_DATA) / c.file, pdf);
    const std::string earlier = bytes_of(pdf);
    {
      PdfLabelSink sink(pdf, size, pagers(1, 2));
      for (int row = 3; row <= 4; ++row) ASSERT_EQ(sink.add(pager(row)).error, "");
    }
    EXPECT_TRUE(bytes_of(pdf).starts_with(earlier));
    EXPECT_EQ(pdf_pages(pdf), c.pages);
    EXPECT_EQ(pdf_check(pdf), "");
    const QString text = pdf_text(pdf);
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(text.contains(QString("Row %1 ").arg(row))) << row;
    const int per_page = labels_per_page(size);
    for (const int row : {1, 4}) {
      SCOPED_TRACE(row);
      EXPECT_EQ(pdf_qr_codes(pdf, (row - 1) / per_page + 1, label_place_mm(size, (row - 1) % per_page)),
                QStringList{"000" + QString::number(1000 + 8 * row)});
    }
  }
}

TEST(PrinterLabelSink, RollPrintsEachLabelAsItComesSheetWhenFull) {
  const struct {
    const char* size;
    int labels;
    std::vector<std::vector<int>> jobs_before_finish;
    std::vector<std::vector<int>> jobs_after_finish;
  } cases[] = {
      {"62x29", 2, {{1}, {2}}, {{1}, {2}}},
      {"a4-3x8", 2, {}, {{1, 2}}},
      {"a4-3x8",
       25,
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, {25}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " x" + std::to_string(c.labels));
    std::vector<std::vector<int>> jobs;
    auto printer = std::make_unique<FakePrinter>();
    printer->jobs = &jobs;
    PrinterLabelSink sink(std::move(printer), *label_size(c.size));
    for (int row = 1; row <= c.labels; ++row) ASSERT_EQ(sink.add(pager(row)).error, "");
    EXPECT_EQ(jobs, c.jobs_before_finish);
    EXPECT_EQ(sink.finish().error, "");
    EXPECT_EQ(jobs, c.jobs_after_finish);
    EXPECT_EQ(sink.finish().error, "");  // nothing printed twice
    EXPECT_EQ(jobs, c.jobs_after_finish);
  }
}

TEST(PrinterLabelSink, RefusedLabelsArePrintedWithTheNextJob) {
  std::vector<std::vector<int>> jobs;
  auto owned = std::make_unique<FakePrinter>();
  FakePrinter* printer = owned.get();
  printer->jobs = &jobs;
  {
    PrinterLabelSink sink(std::move(owned), *label_size("54x25"));
    printer->refuse = true;
    EXPECT_EQ(sink.add(pager(1)).error, "The printer is out of labels.");
    printer->refuse = false;
    EXPECT_EQ(sink.add(pager(2)).error, "");
    EXPECT_EQ(jobs, (std::vector<std::vector<int>>{{1, 2}}));
  }
  std::vector<std::vector<int>> sheet_jobs;
  {
    auto sheet_printer = std::make_unique<FakePrinter>();
    sheet_printer->jobs = &sheet_jobs;
    PrinterLabelSink sink(std::move(sheet_printer), *label_size("a4-3x8"));
    ASSERT_EQ(sink.add(pager(1)).error, "");
  }  // the run ends without finish(): the held label is still printed
  EXPECT_EQ(sheet_jobs, (std::vector<std::vector<int>>{{1}}));
}

// The Qt printer path, with a QPrinter writing PDF instead of a real printer: one job a label on
// a roll, each on a page of the label's size.
TEST(QtLabelPrinter, PrintsOnPagesOfTheLabelSize) {
  TestFolder folder;
  int job = 0;
  auto printer = std::make_unique<QtLabelPrinter>([&](QPrinter& qt) {
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(QString::fromStdString((folder.path() / ("job" + std::to_string(++job) + ".pdf")).string()));
  });
  PrinterLabelSink sink(std::move(printer), *label_size("89x36"));
  ASSERT_EQ(sink.add(pager(1)).error, "");
  ASSERT_EQ(sink.add(pager(2)).error, "");
  ASSERT_EQ(job, 2);
  for (int n = 1; n <= 2; ++n) {
    const auto pdf = folder / ("job" + std::to_string(n) + ".pdf").c_str();
    EXPECT_EQ(pdf_pages(pdf), 1);
    const QSizeF page = pdf_page_mm(pdf);
    EXPECT_NEAR(page.width(), 89, 0.2);
    EXPECT_NEAR(page.height(), 36, 0.2);
    EXPECT_EQ(pdf_qr_codes(pdf), QStringList{QString::fromStdString(pager(n).qr_text())});
  }
}

}  // namespace ktx37::test
