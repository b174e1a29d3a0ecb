#pragma once
// A main window started offscreen in a temporary program folder, with message boxes and file
// dialogs answered by script and the pager runs counted instead of run.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "files/qt/default_table.h"
#include "table/messenger.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"

namespace ktx37::test {

struct Said {
  enum Kind { Tell, OkCancel, YesNo, Guarded };
  Kind kind;
  QString text;
  MsgIcon icon;
  QString details;
};

class ScriptedMessenger : public Messenger {
 public:
  void tell(const std::string& text, MsgIcon icon, const std::string& details = {}) override {
    said.push_back({Said::Tell, QString::fromStdString(text), icon, QString::fromStdString(details)});
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon icon) override { return ask(Said::OkCancel, text, icon); }
  bool ask_yes_no(const std::string& text, MsgIcon icon) override { return ask(Said::YesNo, text, icon); }
  // Answered from `answers`, else No.
  bool ask_guarded(const std::string& text, Risk) override { return ask(Said::Guarded, text, MsgIcon::Exclamation); }

  QStringList texts() const;
  void clear() { said.clear(); }

  std::vector<Said> said;
  std::deque<bool> answers;    // the answers to the next questions, in turn
  bool default_answer = true;  // when no answer is queued

 private:
  bool ask(Said::Kind kind, const std::string& text, MsgIcon icon);
};

class ScriptedChooser : public FileChooser {
 public:
  QString choose_open(const QString& start_dir) override { return next(open_paths, start_dir); }
  QString choose_save(const QString& start_dir) override { return next(save_paths, start_dir); }

  std::deque<QString> open_paths;  // what the dialogs return in turn; exhausted: cancelled
  std::deque<QString> save_paths;
  int shown = 0;
  QString last_start_dir;

 private:
  QString next(std::deque<QString>& paths, const QString& start_dir);
};

class FormFixture {
 public:
  FormFixture();
  // Builds the window, runs its start-up in the temporary folder, shows and activates it.
  // Again: a new window in the same folder, as the next run of the program.
  void start();

  Form1& form() { return *form_; }
  const AppState& state() const { return form_->state(); }
  const Table& tbl() const { return form_->state().cur_tbl; }
  QString path(const QString& name) const { return dir.filePath(name); }
  // The path as captions and messages show it: with the system's separators.
  QString shown(const QString& name) const { return QDir::toNativeSeparators(path(name)); }

  template <class T>
  T* find(const QString& name) const {
    return form_->findChild<T*>(name);
  }
  QCheckBox* chk(int index) const;
  QComboBox* list(const char* name) const;
  QLineEdit* box(const char* name) const;
  QLineEdit* addr(int slot) const;
  QLineEdit* len(int box) const;
  QComboBox* music(int list) const;
  QLabel* label(const char* name) const;
  QWidget* background() const;

  // Visible on its page, whichever page is in front.
  bool shown(const QWidget* w) const;

  // Focus moves and typing as an operator does them.
  void focus(QWidget* w);
  void leave();                                  // focus to the page background
  void type(QLineEdit* w, const QString& text);  // focus the box, empty it, then key by key

  QTemporaryDir dir;
  ScriptedMessenger messenger;
  ScriptedChooser chooser;
  std::vector<PagerMode> runs;  // the command of every pager run started
  std::function<void()> probe;  // the start-up board probe, when set
  std::optional<DefaultTablePlaces>
      places;  // where default.tbl is looked for; unset: the temporary folder as a program's

 private:
  std::unique_ptr<Form1> form_;
};

// Writes a table file of the given bytes (258 for a whole file).
void write_bytes(const QString& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_bytes(const QString& path);
// A 258-byte file: the table, its band and mutl.
std::vector<std::uint8_t> file_bytes(const Table& tbl, int band, int mutl);

}  // namespace ktx37::test
