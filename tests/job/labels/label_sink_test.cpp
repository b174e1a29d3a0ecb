// Where the labels of a run go: a PDF that is whole after every label, and a printer that gets
// a roll's labels at once and a sheet's when it is full.
#include <gtest/gtest.h>

#include <QPrinter>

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
    ASSERT_EQ(sink.add(pager(row)), "");
    EXPECT_EQ(pdf_pages(pdf), row);
  }
  EXPECT_TRUE(pdf_text(pdf).contains("Row 1"));
  EXPECT_EQ(pdf_qr_codes(pdf, 4), QStringList{"0001032"});
}

TEST(PdfLabelSink, LabelOfAFailedWriteGoesIntoTheNextOne) {
  TestFolder folder;
  const auto pdf = folder / "later" / "run.pdf";
  PdfLabelSink sink(pdf, *label_size("62x29"));
  EXPECT_NE(sink.add(pager(1)), "");
  EXPECT_FALSE(std::filesystem::exists(pdf));
  std::filesystem::create_directory(folder / "later");
  ASSERT_EQ(sink.add(pager(2)), "");
  EXPECT_EQ(pdf_pages(pdf), 2);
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
    for (int row = 1; row <= c.labels; ++row) ASSERT_EQ(sink.add(pager(row)), "");
    EXPECT_EQ(jobs, c.jobs_before_finish);
    EXPECT_EQ(sink.finish(), "");
    EXPECT_EQ(jobs, c.jobs_after_finish);
    EXPECT_EQ(sink.finish(), "");  // nothing printed twice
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
    EXPECT_EQ(sink.add(pager(1)), "The printer is out of labels.");
    printer->refuse = false;
    EXPECT_EQ(sink.add(pager(2)), "");
    EXPECT_EQ(jobs, (std::vector<std::vector<int>>{{1, 2}}));
  }
  std::vector<std::vector<int>> sheet_jobs;
  {
    auto sheet_printer = std::make_unique<FakePrinter>();
    sheet_printer->jobs = &sheet_jobs;
    PrinterLabelSink sink(std::move(sheet_printer), *label_size("a4-3x8"));
    ASSERT_EQ(sink.add(pager(1)), "");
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
  ASSERT_EQ(sink.add(pager(1)), "");
  ASSERT_EQ(sink.add(pager(2)), "");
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
