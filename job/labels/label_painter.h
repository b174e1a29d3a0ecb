#pragma once
// One pager's label: the QR code of its capcodes on the left, its name, capcodes, frequency,
// baud rate, order, row and date beside it, each line as large as the label allows.

#include <QPainter>
#include <QRectF>

#include "job/printed.h"

namespace ktx37 {

// Paints `label` into `area` (the label's whole face, in the painter's device units); text
// sizes follow the device's resolution. Nothing is drawn outside `area`.
void paint_label(QPainter& painter, const QRectF& area, const LabelData& label);

}  // namespace ktx37
