// The window's frame: page tabs, mode buttons, menus, the two modes and the two pages, the
// pager commands and the keys that the window sees first.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "ui/about_dialog.h"
#include "ui/background.h"
#include "ui/control_factory.h"
#include "ui/form1.h"
#include "ui/mode_indicator_style.h"
#include "ui/screen_reader.h"

namespace ktx37 {

namespace {

QFont bold_arial() {
  QFont f(QStringLiteral("Arial"), 9);
  f.setBold(true);
  return f;
}

QLabel* add_flat_tab(ControlList& list, QWidget* parent, const char* name, const char* text, const Twips& at) {
  auto* tab = add_label(list, parent, QString::fromLatin1(name), Form1::tr(text), at);
  tab->setFrameShape(QFrame::Box);
  tab->setAlignment(Qt::AlignCenter);
  tab->setFont(bold_arial());
  return tab;
}

QPushButton* add_page_button(ControlList& list, QWidget* parent, const char* name, const char* text, const Twips& at) {
  auto* button = add_control<QPushButton>(list, parent, QString::fromLatin1(name), at);
  button->setText(Form1::tr(text));
  button->setFont(bold_arial());
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QRadioButton* add_mode_button(ControlList& list, QWidget* parent, const char* name, const char* text, const Twips& at) {
  auto* button = add_control<QRadioButton>(list, parent, QString::fromLatin1(name), at);
  button->setText(Form1::tr(text));
  QFont f(QStringLiteral("Courier New"), 9);
  f.setBold(true);
  button->setFont(f);
  const QColor teal(0x00, 0x80, 0x80);
  QPalette pal = button->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Window, teal);
    pal.setColor(group, QPalette::Button, teal);
    pal.setColor(group, QPalette::WindowText, Qt::white);
    pal.setColor(group, QPalette::ButtonText, Qt::white);
  }
  button->setPalette(pal);
  button->setBackgroundRole(QPalette::Window);
  button->setAutoFillBackground(true);
  use_mode_indicator(button);
  return button;
}

}  // namespace

void Form1::build_shell() {
  // The flat tabs lie under the page buttons: hiding a button uncovers its tab.
  const char* code_page = QT_TR_NOOP("Code and Features");
  const char* music_page = QT_TR_NOOP("Music and Tone");
  Label3_ = add_flat_tab(controls_, picTabBack_, "Label3", code_page, {288, 72, 2040, 270});
  Label5_ = add_flat_tab(controls_, picTabBack_, "Label5", music_page, {2400, 72, 2040, 270});
  EMoptCode_ = add_page_button(controls_, picTabBack_, "EMoptCode", code_page, {288, 72, 2040, 270});
  EMoptPhrase_ = add_page_button(controls_, picTabBack_, "EMoptPhrase", music_page, {2400, 72, 2040, 270});
  ModifyOpt_ = add_mode_button(controls_, picTabBack_, "ModifyOpt", QT_TR_NOOP("Modify Mode"), {6000, 90, 1620, 240});
  WriteOpt_ = add_mode_button(controls_, picTabBack_, "WriteOpt", QT_TR_NOOP("Write Mode"), {7680, 90, 1560, 240});
  ModifyOpt_->setChecked(true);
  EMoptCode_->setAccessibleDescription(tr("Shows the page %1").arg(tr(code_page)));
  EMoptPhrase_->setAccessibleDescription(tr("Shows the page %1").arg(tr(music_page)));
  picTabBack_->setAccessibleName(tr("Pager settings"));
  tell_mode();

  connect(EMoptPhrase_, &QPushButton::clicked, this, [this] { show_page(true); });
  connect(EMoptCode_, &QPushButton::clicked, this, [this] { show_page(false); });
  connect(WriteOpt_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) set_write_mode_controls(true);
    tell_mode();
  });
  connect(ModifyOpt_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) set_write_mode_controls(false);
    tell_mode();
  });
}

// Both mode buttons tell a screen reader which mode is on.
void Form1::tell_mode() {
  const QString mode = tr("Mode now: %1").arg((write_mode() ? WriteOpt_ : ModifyOpt_)->text());
  for (QRadioButton* button : {ModifyOpt_, WriteOpt_}) button->setAccessibleDescription(mode);
}

void Form1::build_menus() {
  auto add = [this](QMenu* menu, const char* name, const char* text, const QKeySequence& key, auto command) {
    QAction* action = menu->addAction(tr(text));
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, command);
    menu_actions_.push_back(action);
  };
  menuBar()->setFont(QApplication::font());  // the menus keep the system's look, not the page font
  QMenu* file = menuBar()->addMenu(tr("File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  add(file, "mnuOpen", QT_TR_NOOP("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { open_table(); });
  add(file, "mnuSave", QT_TR_NOOP("Save "), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save_table(); });
  add(file, "mnuSA", QT_TR_NOOP("Save As..."), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { save_table_as(); });
  file->addSeparator()->setObjectName(QStringLiteral("mnuDash"));
  // Exit ends the program at once: no question, nothing saved.
  add(file, "mnuExit", QT_TR_NOOP("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X), [] { QCoreApplication::quit(); });

  QMenu* edit = menuBar()->addMenu(tr("Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  build_edit_menu(edit);

  QMenu* pager = menuBar()->addMenu(tr("Pager"));
  pager->setObjectName(QStringLiteral("mnuPager"));
  add(pager, "mnuRead", QT_TR_NOOP("Read"), QKeySequence(Qt::Key_F3), [this] { pager_command(PagerMode::Read); });
  add(pager, "mnuWrite", QT_TR_NOOP("Write"), QKeySequence(Qt::Key_F4), [this] { pager_command(PagerMode::Write); });
  add(pager, "mnuVerify", QT_TR_NOOP("Verify"), QKeySequence(Qt::Key_F9), [this] { pager_command(PagerMode::Verify); });
  build_production_items(pager);

  QMenu* help = menuBar()->addMenu(tr("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  add(help, "mnuAbout", QT_TR_NOOP("About"), QKeySequence(), [this] { show_about(); });
  build_language_menu(help);
}

// Write Mode disables, Modify Mode enables, every control whose name begins with "opt", "txt",
// "cbo" or "chk"; Combo1, "Calculate...", the page and mode buttons are left alone.
void Form1::set_write_mode_controls(bool write) {
  static const QStringList kPrefixes = {QStringLiteral("opt"), QStringLiteral("txt"), QStringLiteral("cbo"),
                                        QStringLiteral("chk")};
  for (QWidget* control : controls_.controls()) {
    if (kPrefixes.contains(control->objectName().left(3))) control->setEnabled(!write);
  }
  act([&] { model_.enable_rule_controls(!write); });
}

// The page in front is the only one shown, so the keyboard never reaches the page behind.
void Form1::show_page(bool music) {
  picTabBack_->setFocus();
  EMoptCode_->setVisible(music);
  EMoptPhrase_->setVisible(!music);
  QWidget* front = music ? music_.page : code_.page;
  QWidget* back = music ? code_.page : music_.page;
  front->show();
  front->raise();
  back->hide();
  music_in_front_ = music;
}

bool Form1::frequency_vetoes_command() {
  QCoreApplication::processEvents();
  if (!state_.freq_invalid) return false;
  state_.freq_invalid = false;
  return true;
}

void Form1::pager_command(PagerMode mode) {
  // Leaving an edit box runs its check now; a refused frequency vetoes this command.
  picTabBack_->setFocus();
  state_.pgm_mode = mode;
  if (frequency_vetoes_command()) return;
  if (pager_runner_) pager_runner_(mode);
}

void Form1::show_about() {
  picTabBack_->setFocus();
  AboutDialog about(this);
  about.exec();
}

bool Form1::is_menu_shortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : menu_actions_)
    if (action->shortcuts().contains(pressed)) return true;
  return false;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Keeping the override from the edit boxes lets the menu shortcut run. Undo (or Redo) with
  // nothing to undo yet lets a box being typed in take its entry first, which may then be the
  // step to undo; otherwise Undo itself lets the box take it.
  if (type == QEvent::ShortcutOverride) {
    if (!is_menu_shortcut(key)) return false;
    if (qobject_cast<QLineEdit*>(widget) && is_idle_undo_shortcut(key)) picTabBack_->setFocus();
    return true;
  }
  if (key->key() == Qt::Key_Space && write_mode()) {
    pager_command(PagerMode::Write);
    return true;
  }
  return false;
}

}  // namespace ktx37
