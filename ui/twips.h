#pragma once
// Design geometry in twips, as the windows were drawn, and its size in pixels.

#include <QRect>
#include <cmath>

namespace ktx37 {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dpi

// Design geometry in twips, within the control's container.
struct Twips {
  int left;
  int top;
  int width;
  int height;
};

inline int twips_to_pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect to_pixels(const Twips& design) {
  return {twips_to_pixels(design.left), twips_to_pixels(design.top), twips_to_pixels(design.width),
          twips_to_pixels(design.height)};
}

}  // namespace ktx37
