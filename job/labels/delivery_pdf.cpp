#include "job/labels/delivery_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <span>

#include "files/atomic_file.h"
#include "job/labels/label_font.h"

namespace ktx37 {

namespace {

constexpr int kResolution = 600;
constexpr double kMarginMm = 15;
constexpr double kFooterMm = 8;
constexpr double kMmPerInch = 25.4;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString totals_line(const DeliveryList& list) {
  return QString("Done: %1    Failed: %2    To do: %3").arg(list.done).arg(list.failed).arg(list.to_do);
}

// The document: title, totals, and the table with its header row repeated on each page.
void fill(QTextDocument& document, const DeliveryList& list) {
  QTextCursor cursor(&document);
  QTextCharFormat title;
  title.setFontWeight(QFont::Bold);
  title.setFontPointSize(document.defaultFont().pointSizeF() * 1.6);
  cursor.insertText("Delivery list: " + text(list.job), title);
  cursor.insertBlock();
  cursor.insertText(totals_line(list), QTextCharFormat());
  cursor.insertBlock();
  if (list.columns.empty()) return;

  QTextTableFormat format;
  format.setHeaderRowCount(1);
  format.setCellPadding(2);
  format.setCellSpacing(0);
  format.setBorder(0.5);
  format.setBorderCollapse(true);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  const int columns = static_cast<int>(list.columns.size());
  QTextTable* table = cursor.insertTable(static_cast<int>(list.lines.size()) + 1, columns, format);
  QTextCharFormat header;
  header.setFontWeight(QFont::Bold);
  for (int c = 0; c < columns; ++c) table->cellAt(0, c).firstCursorPosition().insertText(text(list.columns[c]), header);
  for (std::size_t r = 0; r < list.lines.size(); ++r) {
    const auto& line = list.lines[r];
    for (int c = 0; c < columns && c < static_cast<int>(line.size()); ++c)
      table->cellAt(static_cast<int>(r) + 1, c).firstCursorPosition().insertText(text(line[c]));
  }
}

}  // namespace

QByteArray delivery_pdf(const DeliveryList& list) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kResolution);
  writer.setCreator("ktx37");
  writer.setTitle("Delivery list: " + text(list.job));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

  const double dots_per_mm = kResolution / kMmPerInch;
  const QRectF page = writer.pageLayout().fullRectPixels(kResolution);
  const double margin = kMarginMm * dots_per_mm;
  const QRectF body = page.adjusted(margin, margin, -margin, -margin - kFooterMm * dots_per_mm);

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&writer);
  QFont font = paper_font();
  font.setPointSizeF(9);
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setPageSize(body.size());
  fill(document, list);

  QPainter painter(&writer);
  const int pages = document.pageCount();
  for (int page_index = 0; page_index < pages; ++page_index) {
    if (page_index > 0) writer.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - page_index * body.height());
    document.drawContents(&painter, QRectF(0, page_index * body.height(), body.width(), body.height()));
    painter.restore();
    QFont footer = font;
    painter.setFont(footer);
    painter.setPen(Qt::black);
    const QRectF footer_box(body.left(), page.bottom() - margin - kFooterMm * dots_per_mm / 2, body.width(),
                            kFooterMm * dots_per_mm / 2);
    painter.drawText(footer_box, Qt::AlignLeft | Qt::AlignVCenter, text(list.job));
    painter.drawText(footer_box, Qt::AlignRight | Qt::AlignVCenter,
                     QString("Page %1 of %2").arg(page_index + 1).arg(pages));
  }
  painter.end();
  return bytes;
}

std::string write_delivery_pdf(const std::filesystem::path& path, const DeliveryList& list) {
  const QByteArray bytes = delivery_pdf(list);
  return replace_file(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

}  // namespace ktx37
