/*
 * Keeps the vectors controls_ and entries_ in step: add appends one item to each, so an index
 * names the same control in both. record_layout fills every entry's record, and record looks a
 * control up by linear search and returns its entry only once recorded.
 */
#include "ui/control_list.h"

#include <QWidget>
#include <algorithm>

namespace ktx37 {

void ControlList::add(QWidget* control, const Twips& design) {
  control->setGeometry(to_pixels(design));
  controls_.push_back(control);
  entries_.push_back({design, {}, false});
}

void ControlList::record_layout() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Twips& d = entries_[i].design;
    entries_[i].record = {static_cast<double>(d.left), static_cast<double>(d.top), static_cast<double>(d.width),
                          static_cast<double>(d.height), controls_[i]->font().pointSizeF()};
    entries_[i].recorded = true;
  }
}

// A control added twice answers with its first entry.
const LayoutRecord* ControlList::record(const QWidget* control) const {
  const auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return nullptr;
  const Entry& entry = entries_[static_cast<std::size_t>(it - controls_.begin())];
  return entry.recorded ? &entry.record : nullptr;
}

}  // namespace ktx37
