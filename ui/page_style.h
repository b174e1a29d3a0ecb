#pragma once
// Looks shared by the two pages.

#include <QColor>
#include <QWidget>

namespace ktx37 {

inline const QColor kPageGrey(0xE0, 0xE0, 0xE0);
inline const QColor kRowLabelPurple(0x80, 0x00, 0x80);

inline void fill_background(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace ktx37
