/*
 * Turns a line edit's raw focus and key events into the EditHandlers callbacks.
 * attach_edit_handlers installs an EditHook as the box's event filter and as its child. The hook
 * tracks whether the operator is inside the box, and detach_edit_handlers finds hooks by their
 * object name and deletes them. types_or_edits lets a key_press handler tell typing keys from the
 * rest.
 */
#include "ui/edit_hooks.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace ktx37 {

namespace {

// detach_edit_handlers finds hooks only by this object name.
constexpr const char* kHookName = "ktx37EditHook";

bool is_window_switch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

class EditHook : public QObject {
 public:
  // As a child of the box, the hook is deleted together with it.
  EditHook(QLineEdit* box, QWidget* background, EditHandlers handlers)
      : QObject(box), background_(background), handlers_(std::move(handlers)) {
    setObjectName(QString::fromLatin1(kHookName));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        // Coming back from a message box or another program is not a new visit.
        if (!entered_) {
          entered_ = true;
          if (handlers_.got_focus) handlers_.got_focus();
        }
        return false;
      case QEvent::FocusOut:
        // A FocusOut from another window or a popup leaves entered_ set, so the FocusIn on return
        // is skipped and no check runs.
        if (entered_ && !is_window_switch(static_cast<QFocusEvent*>(event)->reason())) {
          entered_ = false;
          if (handlers_.lost_focus) handlers_.lost_focus();
        }
        return false;
      case QEvent::KeyPress: {
        const auto& press = *static_cast<QKeyEvent*>(event);
        if (handlers_.key_press) handlers_.key_press(press);
        const int key = press.key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          // Enter is swallowed after key_press has seen it. Moving the focus to the background
          // gives a FocusOut with OtherFocusReason, so lost_focus runs.
          if (background_) background_->setFocus(Qt::OtherFocusReason);
          return true;
        }
        return false;
      }
      case QEvent::KeyRelease:
        if (handlers_.key_up) handlers_.key_up();
        return false;
      default: return false;
    }
  }

 private:
  // A QPointer turns null if the background is deleted, and the Enter branch checks for that.
  QPointer<QWidget> background_;
  EditHandlers handlers_;
  bool entered_ = false;
};

}  // namespace

bool types_or_edits(const QKeyEvent& key) {
  static const QKeySequence::StandardKey kEdits[] = {
      QKeySequence::Cut,
      QKeySequence::Paste,
      QKeySequence::Undo,
      QKeySequence::Redo,
      QKeySequence::Delete,
      QKeySequence::Backspace,
      QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine,
  };
  for (QKeySequence::StandardKey edit : kEdits)
    if (key.matches(edit)) return true;
  const int code = key.key();
  if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Backspace || code == Qt::Key_Delete)
    return true;
  const QString text = key.text();
  // A key whose first character is printable, such as 'a' or a space, counts; a tab's control
  // character does not.
  return !text.isEmpty() && text.front().isPrint();
}

void attach_edit_handlers(QLineEdit* box, QWidget* background, EditHandlers handlers) {
  box->installEventFilter(new EditHook(box, background, std::move(handlers)));
}

void detach_edit_handlers(QLineEdit* box) {
  for (QObject* hook : box->findChildren<QObject*>(QString::fromLatin1(kHookName), Qt::FindDirectChildrenOnly))
    delete hook;  // deleting a filter object also removes it from the box
}

}  // namespace ktx37
