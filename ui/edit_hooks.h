#pragma once
// The events of an edit box in the window's terms. GotFocus and LostFocus mark the operator's
// moves between controls: a message box or another program taking the focus for a while is no
// move. A box that never got the focus gets no LostFocus. Enter never reaches the box: it moves
// the focus to the page background, so that the box loses the focus and runs its check.

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace ktx37 {

struct EditHandlers {
  std::function<void()> got_focus;
  std::function<void()> lost_focus;
  std::function<void(const QKeyEvent&)> key_press;  // every key, Enter included, before Enter moves the focus
  std::function<void()> key_up;                     // after the box has taken the key
};

// Whether a key types or edits in a box (a character, Enter, Backspace, Delete, cut, paste,
// undo ...); a lone modifier, a move of the cursor or a function key does not.
bool types_or_edits(const QKeyEvent& key);

void attach_edit_handlers(QLineEdit* box, QWidget* background, EditHandlers handlers);
// Removes them again, so that a window being torn down runs no checks.
void detach_edit_handlers(QLineEdit* box);

}  // namespace ktx37
