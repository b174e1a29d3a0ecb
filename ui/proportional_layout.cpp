#include "ui/proportional_layout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ktx37 {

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
  }
}

}  // namespace ktx37
