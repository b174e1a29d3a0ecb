/*
 * Runs the real command-line PDF tools as child processes and turns their output into values the
 * label tests compare: pdfinfo for page count and size, pdftotext for text and word boxes,
 * pdftoppm then zbarimg for QR codes, and qpdf for the structural check. Each tool except qpdf
 * goes through run(), which records a test failure and returns empty output when the tool cannot
 * be started or crashes. TestFolder gives every test a directory of its own under the system's
 * temporary folder.
 */
#include "paper_tools.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace ktx37::test {

namespace fs = std::filesystem;

namespace {

// A point is 1/72 inch, so one point is about 0.3528 mm; a width of 252 pts becomes 88.9 mm.
constexpr double kMmPerPoint = 25.4 / 72;

QString native(const fs::path& path) { return QString::fromStdString(path.string()); }

QByteArray run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Only a failed start or a crash counts as failure; a non-zero exit code still returns the
  // output, which pdf_qr_codes relies on when zbarimg finds no code and exits with status 4.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << program.toStdString() << " did not run: " << process.errorString().toStdString();
    return {};
  }
  return process.readAllStandardOutput();
}

}  // namespace

TestFolder::TestFolder() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // A '/' in the name, as parameterised tests have, would otherwise split the folder name into
  // nested directories.
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps two test runs going at once apart, and remove_all clears whatever an
  // earlier run with the same name left behind.
  path_ =
      fs::temp_directory_path() / ("ktx37_labels_" + std::to_string(QCoreApplication::applicationPid()) + "_" + name);
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TestFolder::~TestFolder() { fs::remove_all(path_); }

int pdf_pages(const fs::path& pdf) {
  const QString info = QString::fromUtf8(run("pdfinfo", {native(pdf)}));
  const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
  // 0 when no "Pages:" line is found, including when pdfinfo did not run.
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF pdf_page_mm(const fs::path& pdf, int page) {
  const QString info =
      QString::fromUtf8(run("pdfinfo", {"-f", QString::number(page), "-l", QString::number(page), native(pdf)}));
  const auto match = QRegularExpression(R"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
  // An empty size when pdfinfo printed no size line for that page, as for a page past the last.
  if (!match.hasMatch()) return {};
  return {match.captured(1).toDouble() * kMmPerPoint, match.captured(2).toDouble() * kMmPerPoint};
}

QString pdf_text(const fs::path& pdf, int page) {
  QStringList arguments;
  // A page of 0 or less passes no range, so pdftotext takes every page; "-" sends the text to
  // standard output.
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << native(pdf) << "-";
  return QString::fromUtf8(run("pdftotext", arguments));
}

std::vector<PdfWord> pdf_words(const fs::path& pdf) {
  std::vector<PdfWord> words;
  QXmlStreamReader xml(run("pdftotext", {"-bbox", "-f", "1", "-l", "1", native(pdf), "-"}));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) continue;
    const auto at = [&](const char* key) {
      return xml.attributes().value(QLatin1String(key)).toDouble() * kMmPerPoint;
    };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    // readElementText consumes the word's end element, so the loop continues after it.
    words.push_back({xml.readElementText(), box});
  }
  return words;
}

QStringList pdf_qr_codes(const fs::path& pdf, int page, const QRectF& area) {
  constexpr double kDotsPerMm = 300 / 25.4;
  // -singlefile drops the page number pdftoppm would otherwise append, so the rendering is always
  // page.png beside the PDF, overwritten by each call.
  const fs::path image = pdf.parent_path() / "page";
  QStringList arguments{"-r", "300", "-png", "-singlefile", "-f", QString::number(page), "-l", QString::number(page)};
  if (!area.isEmpty()) {
    // Millimetres times 300/25.4 give pixels; toAlignedRect rounds outward, so a 10 mm edge
    // becomes at least 119 dots and nothing inside the area is cut off.
    const QRect dots = QRectF(area.topLeft() * kDotsPerMm, area.size() * kDotsPerMm).toAlignedRect();
    arguments << "-x" << QString::number(dots.x()) << "-y" << QString::number(dots.y()) << "-W"
              << QString::number(dots.width()) << "-H" << QString::number(dots.height());
  }
  run("pdftoppm", arguments << native(pdf) << native(image));
  // zbarimg: one "QR-Code:TEXT" line per code found; status 4 when it finds none.
  const QString out = QString::fromUtf8(run("zbarimg", {"-q", "--nodbus", native(image) + ".png"}));
  QStringList codes;
  for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
    if (line.startsWith("QR-Code:")) codes << line.mid(8);
  // Sorting makes the result independent of the order in which zbar reports the codes.
  codes.sort();
  return codes;
}

QString pdf_check(const fs::path& pdf) {
  QProcess process;
  process.start("qpdf", {"--check", native(pdf)});
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
    return "qpdf did not run: " + process.errorString();
  // Exit code 0 means nothing was found; any other code returns both streams, since qpdf's
  // findings can appear on either.
  if (process.exitCode() == 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

}  // namespace ktx37::test
