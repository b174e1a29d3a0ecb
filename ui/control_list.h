#pragma once
// The controls of the main window in the window's control order, each with its design place
// (twips in its container) and, from start-up on, its layout record.

#include <vector>

#include "ui/twips.h"

class QWidget;

namespace ktx37 {

// The layout record of one control: design Left, Top, Width, Height (twips) and FontSize (points).
struct LayoutRecord {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double font_size = 0;
};

class ControlList {
 public:
  // Adds a control at the end of the order and places it at its design geometry.
  void add(QWidget* control, const Twips& design);
  // Start-up: every control's layout record from its design place and its current font size.
  void record_layout();

  const std::vector<QWidget*>& controls() const { return controls_; }
  // The layout record, or nullptr before record_layout or for a control not in the list.
  const LayoutRecord* record(const QWidget* control) const;

 private:
  struct Entry {
    Twips design;
    LayoutRecord record;
    bool recorded = false;
  };
  std::vector<QWidget*> controls_;
  std::vector<Entry> entries_;
};

}  // namespace ktx37
