#pragma once
// picTabBack: the page background, tiled with a light-grey texture that the program makes
// itself. Moving the mouse over its uncovered parts gives it the keyboard focus, so that an
// edit box that loses the focus runs its check.

#include <QImage>
#include <QWidget>
#include <functional>

namespace ktx37 {

inline constexpr int kTextureSize = 100;  // pixels

// A 100 x 100 texture in the four greys C5C5C5, D5D5D5, CDCDCD and DEDEDE; the same every run.
QImage make_background_texture();

// How many tiles a row (or column) draws: client / tile, plus one that overhangs the edge.
int tile_count(int client_twips, int tile_twips);

class TiledBackground : public QWidget {
 public:
  explicit TiledBackground(QWidget* parent = nullptr);

  // Called with the new size whenever the background (the client area) is resized.
  void set_resize_handler(std::function<void(QSize)> handler) { on_resize_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage texture_;
  std::function<void(QSize)> on_resize_;
};

}  // namespace ktx37
