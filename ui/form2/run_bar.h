#pragma once
// The progress bar of a board run: purple while the pager is read, the highlight colour while it
// is written, the same on every system.

#include <QColor>
#include <QPalette>

#include "link/run_view.h"

class QProgressBar;
class QWidget;

namespace ktx37 {

inline const QColor kReadColour(0x80, 0x00, 0x80);  // purple

// Sets one colour of a widget's palette.
void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// Gives the bar a style that draws its colour (native Windows bars ignore the palette), purple.
void use_run_bar_style(QProgressBar* bar);
// The bar's colour for the part of the run now going.
void show_run_colour(QProgressBar* bar, ProgressColour colour);

}  // namespace ktx37
