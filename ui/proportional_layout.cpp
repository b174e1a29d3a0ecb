#include "ui/proportional_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ktx37 {

namespace {

constexpr double kFitStep = 0.25;  // points
constexpr double kMostFitted = 1.0;

bool shows_caption(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  return (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(control) ||
         qobject_cast<const QComboBox*>(control);
}

// Faces hinted to whole pixels (Windows) make a caption at a scaled size a few pixels wider than
// its scaled place: its font then steps down, by at most a point, until the caption fits.
void fit_caption(QWidget* control, double font_size, int width) {
  if (!shows_caption(control)) return;
  QFont font = control->font();
  for (double size = font_size - kFitStep; control->sizeHint().width() > width && size >= font_size - kMostFitted;
       size -= kFitStep) {
    font.setPointSizeF(size);
    control->setFont(font);
  }
}

}  // namespace

bool keeps_height(const QString& name) {
  return name.startsWith(QLatin1String("cbo")) || name.startsWith(QLatin1String("Com"));
}

void apply_proportional_layout(const ControlList& controls, QSize client_px, int ref_width_twips,
                               int ref_height_twips) {
  if (ref_width_twips <= 0 || ref_height_twips <= 0) return;
  const double fx = static_cast<double>(client_px.width()) * kTwipsPerPixel / ref_width_twips;
  const double fy = static_cast<double>(client_px.height()) * kTwipsPerPixel / ref_height_twips;
  const double font_factor = std::min(fx, fy);

  for (QWidget* control : controls.controls()) {
    const LayoutRecord* rec = controls.record(control);
    if (!rec) continue;
    // A collapsed (minimised) window gives a zero font size: keep the font then.
    const double font_size = rec->font_size * font_factor;
    if (font_size > 0) {
      QFont font = control->font();
      font.setPointSizeF(font_size);
      control->setFont(font);
    }
    const int left = twips_to_pixels(rec->left * fx);
    const int top = twips_to_pixels(rec->top * fy);
    const int width = twips_to_pixels(rec->width * fx);
    int height = twips_to_pixels(rec->height * fy);
    if (keeps_height(control->objectName()))
      height = std::max(twips_to_pixels(rec->height), control->sizeHint().height());
    control->setGeometry(left, top, width, height);
    if (font_size > kMostFitted) fit_caption(control, font_size, width);
  }
}

}  // namespace ktx37
