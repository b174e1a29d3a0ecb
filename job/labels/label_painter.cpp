#include "job/labels/label_painter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <vector>

#include "job/labels/label_font.h"
#include "job/labels/qr_symbol.h"
#include "table/qt/translated_text.h"

namespace ktx37 {

namespace {

constexpr double kMmPerInch = 25.4;

struct Line {
  QString text;
  double weight;  // share of the text column's height
  bool bold;
  bool may_elide;  // free text (a name, an order's name) is shortened rather than made tiny
};

// The day as the program's language writes it; English keeps the ISO form "2026-12-13".
QString paper_date(const std::string& iso) {
  const QString text = QString::fromStdString(iso);
  const QDate day = QDate::fromString(text, Qt::ISODate);
  if (!day.isValid()) return text;
  return text_locale().toString(day, QCoreApplication::translate("Labels", "yyyy-MM-dd", "the date on a label"));
}

std::vector<Line> label_lines(const LabelData& label) {
  std::vector<Line> lines;
  if (!label.name.empty()) lines.push_back({QString::fromStdString(label.name), 1.25, true, true});
  if (!label.capcodes.empty()) lines.push_back({QString::fromStdString(label.capcodes.front()), 1.5, true, false});
  if (label.capcodes.size() > 1) {
    QStringList others;
    for (std::size_t i = 1; i < label.capcodes.size(); ++i) others << QString::fromStdString(label.capcodes[i]);
    lines.push_back({others.join(' '), 1, false, false});
  }
  lines.push_back(
      {translated_text("Paper", label.frequency) + "  " + translated_text("Paper", label.baud), 1, false, false});
  lines.push_back({QCoreApplication::translate("Labels", "Row %1 · %2")
                       .arg(QString::number(label.row), QString::fromStdString(label.job)),
                   1, false, true});
  lines.push_back({paper_date(label.date), 1, false, false});
  return lines;
}

// The point size at which `text` fills `height` without being wider than `width`; a line that
// may be shortened takes no less than half its height's size.
double fitted_size(const QFont& base, const Line& line, double width, double height, const QPaintDevice* device) {
  constexpr double kProbe = 10;
  QFont font = base;
  font.setBold(line.bold);
  font.setPointSizeF(kProbe);
  const QFontMetricsF metrics(font, device);
  const double by_height = kProbe * height / metrics.height();
  const double text_width = metrics.horizontalAdvance(line.text);
  const double by_width = text_width > 0 ? kProbe * width / text_width : by_height;
  if (line.may_elide) return std::max(std::min(by_height, by_width), by_height / 2);
  return std::min(by_height, by_width);
}

// Paints the label's lines into `column`, top to bottom.
void paint_text(QPainter& painter, const QRectF& column, const LabelData& label) {
  QPaintDevice* device = painter.device();
  const std::vector<Line> lines = label_lines(label);
  double total_weight = 0;
  for (const Line& line : lines) total_weight += line.weight;

  const QFont base = paper_font();
  std::vector<double> sizes;
  for (const Line& line : lines)
    sizes.push_back(fitted_size(base, line, column.width(), column.height() * line.weight / total_weight, device));
  // The detail lines share one size, the smallest that fits all of them whole; a long order's
  // name is shortened to it rather than making them all small.
  double detail = sizes.front();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].weight == 1 && !lines[i].may_elide) detail = std::min(detail, sizes[i]);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].weight == 1) sizes[i] = detail;

  painter.setPen(Qt::black);
  double top = column.top();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QFont font = base;
    font.setBold(lines[i].bold);
    font.setPointSizeF(sizes[i]);
    painter.setFont(font);
    const double height = column.height() * lines[i].weight / total_weight;
    const QRectF box(column.left(), top, column.width(), height);
    const QFontMetricsF metrics(font, device);
    const QString text =
        lines[i].may_elide ? metrics.elidedText(lines[i].text, Qt::ElideRight, box.width()) : lines[i].text;
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    top += height;
  }
}

}  // namespace

void paint_label(QPainter& painter, const QRectF& area, const LabelData& label) {
  const double dots_per_mm = painter.device()->logicalDpiX() / kMmPerInch;
  const double pad = std::clamp(area.height() * 0.07, 1.5 * dots_per_mm, 3.0 * dots_per_mm);

  painter.save();
  painter.setClipRect(area);
  painter.setRenderHint(QPainter::Antialiasing, false);

  const QrSymbol qr = qr_symbol(label.qr_text());
  if (qr.modules == 0) {  // no capcode: the text takes the whole label
    paint_text(painter, area.adjusted(pad, pad, -pad, -pad), label);
    painter.restore();
    return;
  }
  // The QR code at the left, as tall as the label with its quiet zone, its dark modules at least
  // the padding inside the edge and no wider than half the label.
  const double span = qr.modules + 2 * kQrQuietZone;
  const double module =
      std::min({std::min(area.height(), area.width() / 2) / span, (area.height() - 2 * pad) / qr.modules,
                (area.width() / 2 - pad) / (qr.modules + kQrQuietZone)});
  const double quiet = std::max(pad, kQrQuietZone * module);
  const QPointF qr_origin(area.left() + quiet, area.center().y() - qr.modules * module / 2);
  painter.save();
  painter.translate(qr_origin);
  painter.scale(module, module);
  painter.fillPath(qr.dark, Qt::black);
  painter.restore();

  // The text column, right of the QR code's quiet zone.
  paint_text(painter,
             QRectF(QPointF(qr_origin.x() + (qr.modules + kQrQuietZone) * module, area.top() + pad),
                    QPointF(area.right() - pad, area.bottom() - pad)),
             label);
  painter.restore();
}

}  // namespace ktx37
