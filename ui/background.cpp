/*
 * Draws the page background by tiling one generated texture over the widget, and passes resizes on
 * to an optional handler. make_background_texture fills a square image pixel by pixel from a
 * linear congruential generator with a fixed seed, using two bits of each state to choose one of
 * four greys. paintEvent counts tiles in twips and draws them at pixel offsets.
 */
#include "ui/background.h"

#include <QPainter>
#include <QResizeEvent>
#include <cstdint>

#include "ui/control_list.h"

namespace ktx37 {

QImage make_background_texture() {
  static constexpr QRgb kGreys[4] = {0xFFC5C5C5, 0xFFD5D5D5, 0xFFCDCDCD, 0xFFDEDEDE};
  QImage image(kTextureSize, kTextureSize, QImage::Format_RGB32);
  std::uint32_t seed = 0x4B545833u;  // fixed seed: the same grain every run
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      // 32-bit linear congruential step; unsigned overflow wraps modulo 2^32, which the sequence
      // relies on.
      seed = seed * 1664525u + 1013904223u;
      // Bits 28 and 29 of the new state pick the grey, giving an index from 0 to 3.
      image.setPixel(x, y, kGreys[(seed >> 28) & 3u]);
    }
  }
  return image;
}

int tile_count(int client_twips, int tile_twips) {
  if (tile_twips <= 0 || client_twips < 0) return 0;
  // The extra tile covers the remainder. For example, a client of 250 with tiles of 100 gives 250
  // / 100 + 1 = 3 tiles; at exactly 200 it still gives 3, and the last tile falls wholly outside.
  return client_twips / tile_twips + 1;
}

TiledBackground::TiledBackground(QWidget* parent) : QWidget(parent), texture_(make_background_texture()) {
  setObjectName(QStringLiteral("picTabBack"));
  // Click focus makes the widget able to take the focus that mouseMoveEvent gives it.
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
}

void TiledBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int tile_twips = kTextureSize * kTwipsPerPixel;
  const int cols = tile_count(width() * kTwipsPerPixel, tile_twips);
  const int rows = tile_count(height() * kTwipsPerPixel, tile_twips);
  for (int i = 0; i < cols; ++i)
    for (int j = 0; j < rows; ++j) painter.drawImage(i * kTextureSize, j * kTextureSize, texture_);
}

void TiledBackground::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking is on, so this runs on every move, with or without a button held.
  setFocus(Qt::MouseFocusReason);
  QWidget::mouseMoveEvent(event);
}

void TiledBackground::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The handler is optional; it is called only after the base class has handled the resize.
  if (on_resize_) on_resize_(event->size());
}

}  // namespace ktx37
