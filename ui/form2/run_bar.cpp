/*
 * Keeps the colour of a run's progress bar in its palette. use_run_bar_style gives the bar its own
 * Fusion style and the read colour, and show_run_colour then switches the highlight for each part
 * of the run.
 */
#include "ui/form2/run_bar.h"

#include <QApplication>
#include <QPalette>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>

namespace ktx37 {

void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

void use_run_bar_style(QProgressBar* bar) {
  auto* bar_style = QStyleFactory::create(QStringLiteral("Fusion"));
  // Parented to the bar, so the style object is deleted with the bar.
  bar_style->setParent(bar);
  bar->setStyle(bar_style);
  set_colour(bar, QPalette::Highlight, kReadColour);
}

void show_run_colour(QProgressBar* bar, ProgressColour colour) {
  set_colour(bar, QPalette::Highlight,
             colour == ProgressColour::Read ? kReadColour : QApplication::palette().color(QPalette::Highlight));
}

}  // namespace ktx37
