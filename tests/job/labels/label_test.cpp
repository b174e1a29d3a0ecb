// Labels as PDFs, read back as a person would: page size, text, and the QR code.
#include <gtest/gtest.h>

#include "job/labels/label_pages.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_sizes.h"
#include "paper_tools.h"

namespace ktx37::test {

namespace {

LabelData pager(std::vector<std::string> capcodes, std::string name = "Ward 7 Night Nurse", int row = 3,
                std::string job = "St Mary 2026") {
  return {name, std::move(capcodes), "153.00000 MHz", "1200 baud", job, row, "2026-12-13"};
}

}  // namespace

TEST(LabelSizes, FoundByNameInAnyCase) {
  const struct {
    const char* name;
    double width, height;
    int per_page;
  } cases[] = {
      {"62x29", 62, 29, 1}, {"54x25", 54, 25, 1}, {"89x36", 89, 36, 1}, {"A4-3x8", 70, 37, 24}, {"a4-3x8", 70, 37, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = label_size(c.name);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width_mm, c.width);
    EXPECT_EQ(size->height_mm, c.height);
    EXPECT_EQ(labels_per_page(*size), c.per_page);
  }
  EXPECT_FALSE(label_size("62x30"));
  EXPECT_FALSE(label_size(""));
  EXPECT_EQ(label_size_names(), (std::vector<std::string>{"62x29", "54x25", "89x36", "a4-3x8"}));
}

// Every size, with one capcode and with four (the longest QR text and text lines): the page is
// exactly the label's or the sheet's, every text is there and inside the label, and a reader
// gets the capcodes from the QR code.
class LabelPdf : public testing::TestWithParam<std::string> {};

TEST_P(LabelPdf, ReadsBackAsDrawn) {
  const LabelSize size = *label_size(GetParam());
  const std::vector<LabelData> labels[] = {
      {pager({"0001000"})},
      {pager({"2097151", "2000000", "2000001", "0000008"}, "Dr Maximilian Oppenheimer-Fitzgerald, Cardiology", 3,
             "Saint Mary's University Hospital Bleep Replacement Programme 2026 Phase Two")},
  };
  for (const auto& one : labels) {
    const LabelData& label = one.front();
    SCOPED_TRACE(label.qr_text());
    TestFolder folder;
    const auto pdf = folder / "labels.pdf";
    ASSERT_EQ(write_labels_pdf(pdf, one, size), "");

    EXPECT_EQ(pdf_pages(pdf), 1);
    const QSizeF page = pdf_page_mm(pdf);
    const double width = size.columns ? size.sheet_width_mm : size.width_mm;
    const double height = size.columns ? size.sheet_height_mm : size.height_mm;
    EXPECT_NEAR(page.width(), width, 0.2);
    EXPECT_NEAR(page.height(), height, 0.2);

    const QString text = pdf_text(pdf);
    for (const std::string& capcode : label.capcodes) EXPECT_TRUE(text.contains(QString::fromStdString(capcode)));
    for (const char* part : {"153.00000 MHz", "1200 baud", "Row 3", "2026-12-13"})
      EXPECT_TRUE(text.contains(part)) << part;
    EXPECT_TRUE(text.contains(QString::fromStdString(label.name).left(8))) << text.toStdString();

    // Nothing runs off the label (the first label of a sheet sits at its top left).
    const double left = size.columns ? (size.sheet_width_mm - size.columns * size.width_mm) / 2 : 0;
    const double top = size.columns ? (size.sheet_height_mm - size.rows * size.height_mm) / 2 : 0;
    const QRectF face(left, top, size.width_mm, size.height_mm);
    for (const PdfWord& word : pdf_words(pdf))
      EXPECT_TRUE(face.contains(word.box)) << word.text.toStdString() << " at " << word.box.x() << "," << word.box.y()
                                           << " " << word.box.width() << "x" << word.box.height();

    EXPECT_EQ(pdf_qr_codes(pdf), QStringList{QString::fromStdString(label.qr_text())});
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, LabelPdf, testing::ValuesIn(label_size_names()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(LabelSheet, TwentyFourOnAPageTheNextOnTheSecond) {
  std::vector<LabelData> labels;
  for (int i = 0; i < 25; ++i)
    labels.push_back(pager({QString("%1").arg(1000 + 8 * i, 7, 10, QChar('0')).toStdString()}, "", i + 1));
  TestFolder folder;
  const auto pdf = folder / "sheet.pdf";
  ASSERT_EQ(write_labels_pdf(pdf, labels, *label_size("a4-3x8")), "");

  ASSERT_EQ(pdf_pages(pdf), 2);
  // Each place of the sheet, row by row, holds its label (a reader is shown one label at a time,
  // as a hand scanner is).
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pdf_qr_codes(pdf, 1, label_place_mm(*label_size("a4-3x8"), i)),
              QStringList{QString::fromStdString(labels[i].capcodes.front())});
  }
  EXPECT_EQ(pdf_qr_codes(pdf, 2), QStringList{"0001192"});
  EXPECT_TRUE(pdf_text(pdf, 2).contains("Row 25"));
  EXPECT_FALSE(pdf_text(pdf, 1).contains("Row 25"));
}

}  // namespace ktx37::test
