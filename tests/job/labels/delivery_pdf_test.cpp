// The delivery list as PDF: totals, every done row, the header on every page, page numbers.
#include <gtest/gtest.h>

#include "job/labels/delivery_pdf.h"
#include "paper_tools.h"

namespace ktx37::test {

TEST(DeliveryPdf, HoldsTotalsAndEveryRowOnA4Pages) {
  DeliveryList list;
  list.job = "Fire Brigade North";
  list.done = 120;
  list.failed = 2;
  list.to_do = 5;
  list.columns = {"Row", "Name", "Capcodes", "Frequency", "Baud", "Time", "Port", "Station"};
  // 120 rows, with capcodes padded to seven digits and rising by 8 from 0001008 (row 1) to 0001960
  // (row 120), are more than one page holds.
  for (int row = 1; row <= 120; ++row)
    list.lines.push_back({std::to_string(row), "Crew " + std::to_string(row),
                          QString("%1").arg(1000 + 8 * row, 7, 10, QChar('0')).toStdString() + ", 2000000",
                          "153.00000 MHz", "1200 baud", "2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", "Gate B"});
  TestFolder folder;
  const auto pdf = folder / "delivery.pdf";
  ASSERT_EQ(write_delivery_pdf(pdf, list), "");

  const int pages = pdf_pages(pdf);
  // At least two pages, so the loop below checks the header and page number on a page the table
  // runs onto.
  ASSERT_GE(pages, 2);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QSizeF size = pdf_page_mm(pdf, page);
    // A4 is 210 by 297 mm; half a millimetre covers rounding from points.
    EXPECT_NEAR(size.width(), 210, 0.5);
    EXPECT_NEAR(size.height(), 297, 0.5);
    const QString text = pdf_text(pdf, page);
    EXPECT_TRUE(text.contains("Capcodes")) << "the header repeats";
    // For example "Page 2 of 3", so each page must know the final count.
    EXPECT_TRUE(text.contains(QString("Page %1 of %2").arg(page).arg(pages)));
    EXPECT_TRUE(text.contains("Fire Brigade North"));
  }
  const QString text = pdf_text(pdf);
  EXPECT_TRUE(text.contains("Done: 120")) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains("Failed: 2"));
  EXPECT_TRUE(text.contains("To do: 5"));
  // Every row's capcode must survive the page breaks somewhere in the whole text.
  for (int row = 1; row <= 120; ++row)
    EXPECT_TRUE(text.contains(QString("%1").arg(1000 + 8 * row, 7, 10, QChar('0')))) << row;
  EXPECT_TRUE(text.contains("Gate B"));
}

TEST(DeliveryPdf, OrderWithNothingDoneStillShowsItsTotals) {
  DeliveryList list;
  list.job = "empty";
  list.to_do = 20;
  list.columns = {"Row", "Name", "Capcodes"};
  TestFolder folder;
  const auto pdf = folder / "delivery.pdf";
  ASSERT_EQ(write_delivery_pdf(pdf, list), "");
  // With no lines and done and failed left unset, the totals alone still make one page.
  EXPECT_EQ(pdf_pages(pdf), 1);
  EXPECT_TRUE(pdf_text(pdf).contains("To do: 20"));
}

}  // namespace ktx37::test
