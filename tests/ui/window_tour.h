#pragma once
// Every window and dialog of the programmer, built offscreen in its design state with all its
// controls shown (the series-writing labels and buttons, the job window with a job open), for
// the checks that walk them: captions shown in full, accessible names, texts translated.

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "form_fixture.h"

namespace ktx37::test {

struct TourStop {
  QString name;        // "Form1", "frmCaculate" ...
  QWidget* window;     // shown, not modal
  bool fixed = false;  // laid out by design geometry rather than by a layout
};

class WindowTour {
 public:
  WindowTour();
  ~WindowTour();
  const std::vector<TourStop>& stops() const { return stops_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::vector<TourStop> stops_;
};

// The controls of a window that take the keyboard focus by Tab, shown or not, in the window's
// focus chain; a spin box or an editable list stands for the edit box inside it.
std::vector<QWidget*> focusable_widgets(QWidget* window);

}  // namespace ktx37::test
