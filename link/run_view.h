#pragma once
// What a run shows on the programming dialog: the status label and the progress bar. Its
// message boxes go through the Messenger. The dialog, the command line and the tests each
// provide one.

#include <string>

namespace ktx37 {

enum class ProgressColour { Read, Write };  // purple for reads, the highlight colour for writes

class RunView {
 public:
  virtual ~RunView() = default;
  virtual void set_status(const std::string& text) = 0;  // Label1, keeps its last text
  virtual void set_progress_max(int max) = 0;
  // May exceed the maximum: a whole-table run ends at 256 with max 255 (shown full).
  virtual void set_progress_value(int value) = 0;
  virtual void set_progress_colour(ProgressColour colour) = 0;
};

// The dialog's series-writing controls on top of a run view.
class ProgramView : public RunView {
 public:
  // lblAuto1 / lblAuto2 visibility.
  virtual void show_capcode_labels(bool first, bool second) = 0;
  virtual void set_capcode_labels(const std::string& first, const std::string& second) = 0;
  // cmdWrite and cmdExit.
  virtual void show_series_buttons() = 0;
  virtual void enable_series_buttons(bool enabled) = 0;
};

}  // namespace ktx37
