#pragma once
// The indicator of the teal mode buttons ("Modify Mode", "Write Mode"). Left to the style, the
// other mode's indicator is an empty circle filled white, which reads as selected on teal. Here
// it is a white ring as large as the caption's letters: empty for the other mode, with a white
// dot inside for the selected one, at every size of the window.

#include <QProxyStyle>

class QRadioButton;

namespace ktx37 {

class ModeIndicatorStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Gives the button that indicator; the style lives as long as the button.
void use_mode_indicator(QRadioButton* button);

}  // namespace ktx37
