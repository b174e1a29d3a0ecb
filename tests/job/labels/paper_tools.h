#pragma once
// What a person checks a PDF with: its page sizes (pdfinfo), its text (pdftotext), the QR codes
// a reader finds on a rendering of a page (pdftoppm, then zbarimg), and whether its structure is
// sound (qpdf --check). Each runs the real tool.

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace ktx37::test {

// A fresh empty folder of this test's own, removed by the destructor.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  std::filesystem::path operator/(const char* name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

int pdf_pages(const std::filesystem::path& pdf);
// Page `page`'s size in millimetres (from pdfinfo's points).
QSizeF pdf_page_mm(const std::filesystem::path& pdf, int page = 1);
// The text of one page, or of all pages with page 0.
QString pdf_text(const std::filesystem::path& pdf, int page = 0);
// The words of page 1 with their boxes in millimetres.
struct PdfWord {
  QString text;
  QRectF box;
};
std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf);
// The contents of every QR code zbar reads on page `page` (only in `area`, in millimetres, when
// given), rendered at 300 dpi.
QStringList pdf_qr_codes(const std::filesystem::path& pdf, int page = 1, const QRectF& area = {});

// What qpdf's structural check finds wrong with the file, its warnings included; empty when
// nothing.
QString pdf_check(const std::filesystem::path& pdf);

}  // namespace ktx37::test
