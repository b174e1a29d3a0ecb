// Edit > Undo and Redo: every change of the window's table is one step on Qt's undo stack,
// named after the control that made it ("Undo Read", "Undo Capcode 1st"). A step keeps the
// table and everything the window showed before and after it; undoing shows the earlier state
// again and never touches a pager or a file. Save writes the table that the window shows.

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

#include "ui/background.h"
#include "ui/form1.h"

namespace ktx37 {

class Form1::TableStep : public QUndoCommand {
 public:
  TableStep(Form1& form, const QString& what, Shown before, Shown after)
      : QUndoCommand(what), form_(form), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override { form_.show_again(before_); }
  void redo() override {
    // The change itself has already been made when the step is pushed.
    if (std::exchange(pushed_, false)) return;
    form_.show_again(after_);
  }

 private:
  Form1& form_;
  Shown before_;
  Shown after_;
  bool pushed_ = true;
};

void Form1::build_edit_menu(QMenu* edit) {
  undo_stack_ = new QUndoStack(this);
  // Qt's actions keep their texts ("Undo Read") and enabled state with the stack; pressed, they
  // first let the box being edited take its entry, which may become the step that they undo.
  QAction* undo = undo_stack_->createUndoAction(edit);
  QAction* redo = undo_stack_->createRedoAction(edit);
  undo->setObjectName(QStringLiteral("mnuUndo"));
  redo->setObjectName(QStringLiteral("mnuRedo"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  undo_action_ = undo;
  redo_action_ = redo;
  for (QAction* action : {undo, redo}) {
    QObject::disconnect(action, nullptr, undo_stack_, nullptr);
    edit->addAction(action);
    menu_actions_.push_back(action);
  }
  connect(undo, &QAction::triggered, this, [this] { step_back(true); });
  connect(redo, &QAction::triggered, this, [this] { step_back(false); });
}

void Form1::step_back(bool undo) {
  picTabBack_->setFocus();
  if (frequency_vetoes_command()) return;
  if (undo)
    undo_stack_->undo();
  else
    undo_stack_->redo();
}

Form1::Shown Form1::shown_now() const { return {model_.snapshot(), write_mode()}; }

void Form1::show_again(const Shown& shown) {
  model_.restore(shown.model);
  // The mode stays as the operator has it now.
  if (shown.write_mode != write_mode()) model_.enable_rule_controls(!write_mode());
  mirror();
  last_step_ = shown_now();
}

void Form1::record_step(const QString& what) {
  if (!undo_stack_ || !recording_) return;
  Shown now = shown_now();
  const FormState& before = last_step_.model.state;
  const FormState& after = now.model.state;
  if (before.cur_tbl != after.cur_tbl || before.freq != after.freq)
    undo_stack_->push(new TableStep(*this, what, last_step_, now));
  last_step_ = std::move(now);
}

void Form1::start_recording() {
  last_step_ = shown_now();
  recording_ = true;
  undo_stack_->setClean();
}

bool Form1::is_idle_undo_shortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : {undo_action_, redo_action_})
    if (action && !action->isEnabled() && action->shortcuts().contains(pressed)) return true;
  return false;
}

QString Form1::step_name(const QWidget* control) {
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return control->objectName();
}

QString Form1::capcode_step_name(int slot) {
  static constexpr const char* kNames[] = {QT_TR_NOOP("Capcode 1st"), QT_TR_NOOP("Capcode 2nd"),
                                           QT_TR_NOOP("Capcode 3rd"), QT_TR_NOOP("Capcode 4th")};
  return slot >= 0 && slot < 4 ? tr(kNames[slot]) : QString();
}

}  // namespace ktx37
