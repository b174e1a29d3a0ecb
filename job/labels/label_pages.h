#pragma once
// Labels laid out on pages: one label a page of the label's size, or a sheet filled row by row,
// left to right, from the top.

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "job/printed.h"

namespace ktx37 {

// The page that labels of `size` are printed on, portrait, without margins.
QPageLayout label_page_layout(const LabelSize& size);

// Where the `index`-th label of a page sits on it, in millimetres from the page's top left.
QRectF label_place_mm(const LabelSize& size, int index);

// Paints `label` at place `slot` of the page that `painter` is active on.
void paint_label_at(QPainter& painter, const LabelData& label, const LabelSize& size, int slot);

// Paints `labels` on `painter`, which is active on `device` (already set to
// label_page_layout(size)), starting a new page when one is full.
void paint_label_pages(QPainter& painter, QPagedPaintDevice& device, const std::vector<LabelData>& labels,
                       const LabelSize& size);

}  // namespace ktx37
