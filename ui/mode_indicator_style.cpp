/*
 * A proxy for the platform style on the mode radio buttons. It makes the indicator at least as
 * large as the caption font's ascent and draws it itself: a ring in the text colour, with a dot
 * inside when the button is checked. Every other element and metric is left to the base style.
 */
#include "ui/mode_indicator_style.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <algorithm>

namespace ktx37 {

int ModeIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if ((metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) && widget)
    return std::max(base, widget->fontMetrics().ascent());  // grows with the caption
  return base;
}

void ModeIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
  if (element != PE_IndicatorRadioButton) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QColor ink = option->palette.color(QPalette::WindowText);
  const int side = std::min(option->rect.width(), option->rect.height());
  // The pen is an eighth of the side but never below 1.5: a 24 px side gives 3. The ring is inset
  // by half the pen so its stroke stays inside the square.
  const qreal pen = std::max(1.5, side / 8.0);
  const QRectF ring = QRectF(option->rect.topLeft(), QSizeF(side, side)).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ink, pen));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(ring);
  if (option->state & State_On) {
    const qreal gap = side / 4.0;
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    // This adjustment undoes the ring's half-pen inset, so the dot sits a quarter side inside the
    // square: with side 24 and gap 6 the dot spans 12 px.
    painter->drawEllipse(ring.adjusted(gap - pen / 2, gap - pen / 2, pen / 2 - gap, pen / 2 - gap));
  }
  painter->restore();
}

void use_mode_indicator(QRadioButton* button) {
  auto* style = new ModeIndicatorStyle;
  // Parenting the style to the button deletes the style along with the button.
  style->setParent(button);
  button->setStyle(style);
}

}  // namespace ktx37
