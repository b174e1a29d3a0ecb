/*
 * Renders an order's delivery list as an A4 PDF held in memory, which write_delivery_pdf hands to
 * replace_file. delivery_pdf translates the program's own columns and measures three fonts against
 * the 600 dpi writer. It fits the column widths to the page, then splits the lines into pages by
 * their wrapped heights. It then paints the heading on the first page, the header row and that
 * page's lines on each page, and a footer with the job name and page count.
 */
#include "job/labels/delivery_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <span>
#include <vector>

#include "files/atomic_file.h"
#include "job/labels/label_font.h"
#include "table/qt/translated_text.h"

namespace ktx37 {

namespace {

constexpr int kResolution = 600;
constexpr double kMmPerInch = 25.4;
constexpr double kMarginMm = 15;
constexpr double kCellPadMm = 1;
constexpr double kTextPoints = 8;
constexpr int kCellFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The list in the program's language: its own column names and the values that carry a unit
// translated, the list's other columns (the customer's) as they are.
DeliveryList in_program_language(DeliveryList list) {
  std::vector<bool> unit_values(list.columns.size(), false);
  // Only the first own_columns columns are the program's: their names are translated, and the
  // values under the frequency and baud columns are marked for translation too.
  for (std::size_t c = 0; c < list.columns.size() && c < list.own_columns; ++c) {
    unit_values[c] = list.columns[c] == kPaperFrequencyColumn || list.columns[c] == kPaperBaudColumn;
    list.columns[c] = translated_text("Paper", list.columns[c]).toStdString();
  }
  for (auto& line : list.lines)
    for (std::size_t c = 0; c < line.size() && c < unit_values.size(); ++c)
      if (unit_values[c]) line[c] = translated_text("Paper", line[c]).toStdString();
  return list;
}

QString title_of(const DeliveryList& list) {
  return QCoreApplication::translate("Labels", "Delivery list: %1").arg(text(list.job));
}

// Each column as wide as its widest text where the page allows.
std::vector<double> column_widths(const QFontMetricsF& header, const QFontMetricsF& body, const DeliveryList& list,
                                  double available, double pad) {
  const std::size_t count = list.columns.size();
  std::vector<double> natural(count);
  for (std::size_t c = 0; c < count; ++c) {
    natural[c] = header.horizontalAdvance(text(list.columns[c]));
    for (const auto& line : list.lines)
      if (c < line.size()) natural[c] = std::max(natural[c], body.horizontalAdvance(text(line[c])));
    // Each width adds cell padding on both sides and one more unit.
    natural[c] += 2 * pad + 1;
  }
  double total = 0;
  for (double width : natural) total += width;
  if (total <= available) return natural;
  // Too wide: the widest columns are cut to one width, as large as the page allows, and wrap.
  std::vector<double> sorted = natural;
  std::sort(sorted.begin(), sorted.end());
  double below = 0;  // the widths of the columns that stay whole
  double cap = available / count;
  for (std::size_t i = 0; i < count; ++i) {
    const double candidate = (available - below) / (count - i);
    if (sorted[i] > candidate) {
      cap = candidate;
      break;
    }
    below += sorted[i];
  }
  std::vector<double> widths(count);
  for (std::size_t c = 0; c < count; ++c) widths[c] = std::min(natural[c], cap);
  return widths;
}

struct TablePage {
  std::size_t first = 0, end = 0;  // the lines on the page
};

}  // namespace

QByteArray delivery_pdf(const DeliveryList& english) {
  const DeliveryList list = in_program_language(english);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kResolution);
  writer.setCreator("ktx37");
  writer.setTitle(title_of(list));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

  // Pixels per millimetre at 600 dpi, about 23.6, so the 15 mm margin is about 354 pixels.
  const double mm = kResolution / kMmPerInch;
  const QRectF page = writer.pageLayout().fullRectPixels(kResolution);
  const double pad = kCellPadMm * mm;

  QFont body_font = paper_font();
  body_font.setPointSizeF(kTextPoints);
  QFont header_font = body_font;
  header_font.setBold(true);
  QFont title_font = header_font;
  title_font.setPointSizeF(kTextPoints * 1.75);
  // The metrics are bound to the writer, so every measure is in the writer's pixels, the same
  // units as the page rect.
  const QFontMetricsF body(body_font, &writer), header(header_font, &writer), title(title_font, &writer);

  const QRectF frame = page.adjusted(kMarginMm * mm, kMarginMm * mm, -kMarginMm * mm, -kMarginMm * mm);
  const double footer_height = body.height() + 2 * pad;
  // The table stops above a strip kept for the footer, so lines never run into it.
  const double table_bottom = frame.bottom() - footer_height;
  const double heading_height = title.height() + body.height() + 3 * pad;

  const std::vector<double> widths = column_widths(header, body, list, frame.width(), pad);
  // A row is as tall as its tallest wrapped cell. Each cell is measured at its column width less
  // the padding, the same rect that paint_row draws into, with a vast height so the wrap is never
  // cut short.
  const auto row_height = [&](const QFontMetricsF& metrics, const std::vector<std::string>& cells) {
    double height = metrics.height();
    for (std::size_t c = 0; c < widths.size() && c < cells.size(); ++c)
      height = std::max(
          height, metrics.boundingRect(QRectF(0, 0, widths[c] - 2 * pad, 1e9), kCellFlags, text(cells[c])).height());
    return height + 2 * pad;
  };
  const double header_height = row_height(header, list.columns);

  // Lines onto pages: the first page starts below the heading; every page repeats the header.
  std::vector<double> heights;
  for (const auto& line : list.lines) heights.push_back(row_height(body, line));
  std::vector<TablePage> pages(1);
  double y = frame.top() + heading_height + header_height;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // A new page starts only when the current one already has a line, so a line taller than a page
    // still gets a page of its own. With no lines, the single empty page still carries the heading
    // and footer.
    if (y + heights[i] > table_bottom && pages.back().end > pages.back().first) {
      pages.push_back({i, i});
      y = frame.top() + header_height;
    }
    pages.back().end = i + 1;
    y += heights[i];
  }

  QPainter painter(&writer);
  painter.setPen(QPen(Qt::black, 0.15 * mm));
  const auto paint_row = [&](double top, double height, const QFont& font, const std::vector<std::string>& cells) {
    painter.setFont(font);
    double x = frame.left();
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const QRectF cell(x, top, widths[c], height);
      painter.drawRect(cell);
      if (c < cells.size()) painter.drawText(cell.adjusted(pad, pad, -pad, -pad), kCellFlags, text(cells[c]));
      x += widths[c];
    }
  };
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // Every page after the first needs newPage; the first exists once the painter begins.
    if (p > 0) writer.newPage();
    double top = frame.top();
    if (p == 0) {
      painter.setFont(title_font);
      painter.drawText(QRectF(frame.left(), top, frame.width(), title.height()), Qt::AlignLeft, title_of(list));
      painter.setFont(body_font);
      painter.drawText(QRectF(frame.left(), top + title.height() + pad, frame.width(), body.height()), Qt::AlignLeft,
                       QCoreApplication::translate("Labels", "Done: %1    Failed: %2    To do: %3")
                           .arg(list.done)
                           .arg(list.failed)
                           .arg(list.to_do));
      top += heading_height;
    }
    // With no columns, no header or lines are painted; the heading and footer still are.
    if (!list.columns.empty()) {
      paint_row(top, header_height, header_font, list.columns);
      top += header_height;
      for (std::size_t i = pages[p].first; i < pages[p].end; ++i) {
        paint_row(top, heights[i], body_font, list.lines[i]);
        top += heights[i];
      }
    }
    painter.setFont(body_font);
    const QRectF footer(frame.left(), frame.bottom() - body.height(), frame.width(), body.height());
    painter.drawText(footer, Qt::AlignLeft, text(list.job));
    painter.drawText(footer, Qt::AlignRight,
                     QCoreApplication::translate("Labels", "Page %1 of %2").arg(p + 1).arg(pages.size()));
  }
  // Ending the painter completes the PDF in the buffer before the bytes are returned.
  painter.end();
  return bytes;
}

std::string write_delivery_pdf(const std::filesystem::path& path, const DeliveryList& list) {
  const QByteArray bytes = delivery_pdf(list);
  // The PDF is built whole in memory first, so a failure while painting never leaves a partial
  // file at the path.
  return replace_file(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

}  // namespace ktx37
