#include "job/labels/label_pages.h"

#include <QPageSize>

#include "job/labels/label_painter.h"
#include "job/labels/label_sizes.h"

namespace ktx37 {

QPageLayout label_page_layout(const LabelSize& size) {
  const bool sheet = size.columns > 0;
  const QSizeF page = sheet ? QSizeF(size.sheet_width_mm, size.sheet_height_mm) : QSizeF(size.width_mm, size.height_mm);
  // A page size is named upright; a label wider than tall is that page turned (landscape), as a
  // roll printer feeds it.
  const bool wide = page.width() > page.height();
  return QPageLayout(QPageSize(wide ? page.transposed() : page, QPageSize::Millimeter,
                               QString::fromStdString(size.name), QPageSize::ExactMatch),
                     wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

QRectF label_place_mm(const LabelSize& size, int index) {
  if (size.columns <= 0) return {0, 0, size.width_mm, size.height_mm};
  // The grid is centred on the sheet: 3 x 70 mm fill an A4's width, 8 x 37 mm leave 0.5 mm
  // above and below.
  const double left = (size.sheet_width_mm - size.columns * size.width_mm) / 2;
  const double top = (size.sheet_height_mm - size.rows * size.height_mm) / 2;
  const int column = index % size.columns;
  const int row = index / size.columns;
  return {left + column * size.width_mm, top + row * size.height_mm, size.width_mm, size.height_mm};
}

void paint_label_at(QPainter& painter, const LabelData& label, const LabelSize& size, int slot) {
  constexpr double kMmPerInch = 25.4;
  const double dots_per_mm = painter.device()->logicalDpiX() / kMmPerInch;
  const QRectF mm = label_place_mm(size, slot);
  paint_label(painter, QRectF(mm.topLeft() * dots_per_mm, mm.size() * dots_per_mm), label);
}

void paint_label_pages(QPainter& painter, QPagedPaintDevice& device, const std::vector<LabelData>& labels,
                       const LabelSize& size) {
  const int per_page = labels_per_page(size);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int on_page = static_cast<int>(i % per_page);
    if (i > 0 && on_page == 0) device.newPage();
    paint_label_at(painter, labels[i], size, on_page);
  }
}

}  // namespace ktx37
