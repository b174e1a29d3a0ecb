#pragma once
// Form1, the main window of the programmer: two pages of settings that each show a field of the
// working table, the File, Pager and Help menus, Modify Mode and Write Mode.

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/qt/default_table.h"
#include "form/form_model.h"
#include "link/pager_host.h"
#include "ui/app_state.h"
#include "ui/bound_widgets.h"
#include "ui/click_safe_messenger.h"
#include "ui/code_page.h"
#include "ui/control_list.h"
#include "ui/music_page.h"
#include "ui/window_messages.h"
#include "version.h"

class QAction;
class QKeyEvent;
class QUndoStack;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ktx37 {

class FileChooser;
class Messenger;
class TiledBackground;

// The window's caption; %1 is the version.
inline constexpr const char* kWindowCaption = QT_TRANSLATE_NOOP("Form1", "Quillmarsh KTX37 Pager Programmer V%1");

class Form1 : public QMainWindow, public PagerHost {
  Q_DECLARE_TR_FUNCTIONS(Form1)

 public:
  // Every message box goes through the messenger, every file dialog through the chooser.
  Form1(Messenger& messenger, FileChooser& chooser, QWidget* parent = nullptr);
  ~Form1() override;

  // The board probe of start-up and the programming dialog that Read, Write and Verify open.
  // Either may stay unset: start-up then skips the probe, the commands stop after their checks.
  void set_board_probe(std::function<void()> probe) { board_probe_ = std::move(probe); }
  void set_pager_runner(std::function<void(PagerMode)> runner) { pager_runner_ = std::move(runner); }
  // The job window that Pager > "Program A List..." opens; unset, the item does nothing.
  void set_list_runner(std::function<void()> runner) { list_runner_ = std::move(runner); }

  // Form1's Load: the start-up sequence. app_dir is the program's folder; default.tbl lives
  // there, or in the per-user data folder of an installed program.
  void load(const QString& app_dir);
  // The same with the places of default.tbl given.
  void load(const DefaultTablePlaces& places);

  // The menu commands.
  void open_table();                   // File > Open (Ctrl+O)
  void save_table();                   // File > Save (Ctrl+S)
  void save_table_as();                // File > Save As... (Ctrl+A)
  void pager_command(PagerMode mode);  // Pager > Read (F3), Write (F4), Verify (F9)
  void show_about();                   // Help > About
  void show_programming_record();      // Pager > Programming Record...
  void program_list();                 // Pager > Program A List...

  // Pager > "Keep A Copy Before Write" is ticked: every write first keeps a copy of the pager.
  bool keep_copy_before_write() const;
  // How "Open Folder" of the programming record shows a folder (the file manager unless set).
  void set_folder_opener(std::function<void(const QString&)> opener) { folder_opener_ = std::move(opener); }

  // Form1's Resize: lays every control out for a client area of client_px pixels.
  void resize_controls(QSize client_px);

  const AppState& state() const { return state_; }
  // Edit > Undo and Redo: every change of the table made in the window.
  QUndoStack& undo_stack() { return *undo_stack_; }
  // The window's controls in order, with their layout records.
  const ControlList& controls() const { return controls_; }
  // "Code and Features" (false) or "Music and Tone" (true) in front.
  bool music_page_in_front() const { return music_in_front_; }

  // PagerHost: what the programming dialog needs from the window.
  Table& working_table() override { return state_.cur_tbl; }
  bool write_mode() const override;
  bool auto_inc1() const override { return state_.auto_inc1; }
  bool auto_inc2() const override { return state_.auto_inc2; }
  int add_val() const override { return state_.add_val; }
  std::string capcode_text(int slot) const override;
  void set_capcode_text(int slot, const std::string& text) override;
  void take_read_table(const Table& tbl) override;

 protected:
  // Sees every key of the window before the focused control: Space in Write Mode, and the
  // menu shortcuts, which win over the edit boxes' own keys.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // form1_shell.cpp: page tabs, mode buttons, menus, modes and pages.
  void build_shell();
  void build_menus();
  void set_write_mode_controls(bool write);
  void tell_mode();
  // form1_production.cpp: the Pager menu's production items.
  void build_production_items(QMenu* pager);
  // form1_language.cpp: Help > Language.
  void build_language_menu(QMenu* help);

  // form1_undo.cpp: Edit > Undo and Redo.
  struct Shown {
    FormModel::Snapshot model;
    bool write_mode = false;
  };
  class TableStep;
  void build_edit_menu(QMenu* edit);
  void step_back(bool undo);  // Undo, or Redo
  // Undo's or Redo's key while there is nothing to undo or redo.
  bool is_idle_undo_shortcut(const QKeyEvent* key) const;
  Shown shown_now() const;
  void show_again(const Shown& shown);
  // Makes what changed in the table since the last step one step named `what`.
  void record_step(const QString& what);
  // The end of start-up: the window as loaded is where undo stops, and clean.
  void start_recording();
  static QString step_name(const QWidget* control);
  static QString capcode_step_name(int slot);
  // Runs an operator's act on a control as act() does, and records it as a step of that control.
  template <class Act>
  void act_step(const QWidget* control, Act&& a) {
    act(std::forward<Act>(a));
    record_step(step_name(control));
  }
  void show_page(bool music);
  bool is_menu_shortcut(const QKeyEvent* key) const;
  // Lets pending events run once; true when the frequency box has just refused its entry, which
  // the operator has seen: the refusal is then cleared and the calling command stops.
  bool frequency_vetoes_command();

  // form1_binding.cpp: the table controls hand the operator's acts to the model, and mirror it.
  void connect_binding();
  void mirror();
  // Runs an act of the model on what the frequency box holds now, and shows its outcome.
  template <class Act>
  void act(Act&& a) {
    note_freq_text();
    a();
    mirror();
  }
  void note_freq_text();

  // form1_freq.cpp: band list, frequency box and spacing lists.
  void connect_frequency();

  // form1_capcode.cpp: capcode boxes, "From 1st Capcode", automatic increase, calculator.
  void connect_capcodes();
  void capcode_lost_focus(int slot);
  void show_calculator();

  // form1_alerts.cpp: music types and length boxes.
  void connect_alerts();

  // form1_files.cpp: the file commands' helpers.
  // The file of Open or Save As: tbl_path when direct_path is set, else the dialog `choose`
  // again until the operator picks a path that `acceptable` takes; nullopt when cancelled.
  std::optional<QString> command_path(const std::function<QString(const QString&)>& choose,
                                      const std::function<bool(const QString&)>& acceptable);
  void show_path_in_caption();
  // Open; true when a file was accepted.
  bool open_file();

  Messenger& messenger_;
  FileChooser& chooser_;
  AppState state_;
  DefaultTable default_table_;
  ClickSafeMessenger model_messenger_{messenger_, this};  // the model's messages
  FormModel model_{state_, model_messenger_};
  // How often the model had filled each edit box when it was last mirrored (the boxes are built
  // with the model's first texts).
  unsigned freq_filled_ = 0;
  std::array<unsigned, 4> addr_filled_{};
  std::array<unsigned, kLengthBoxCount> len_filled_{};
  ControlList controls_;
  BoundWidgets bound_;
  TiledBackground* picTabBack_ = nullptr;
  QLabel* Label3_ = nullptr;  // flat tab of "Code and Features"
  QLabel* Label5_ = nullptr;  // flat tab of "Music and Tone"
  QPushButton* EMoptCode_ = nullptr;
  QPushButton* EMoptPhrase_ = nullptr;
  QRadioButton* ModifyOpt_ = nullptr;
  QRadioButton* WriteOpt_ = nullptr;
  CodePage code_;
  MusicPage music_;
  bool music_in_front_ = false;
  std::vector<QAction*> menu_actions_;
  std::function<void()> board_probe_;
  std::function<void(PagerMode)> pager_runner_;
  std::function<void()> list_runner_;
  QAction* keep_copy_ = nullptr;
  QUndoStack* undo_stack_ = nullptr;
  QAction* undo_action_ = nullptr;
  QAction* redo_action_ = nullptr;
  Shown last_step_;
  bool recording_ = false;
  std::function<void(const QString&)> folder_opener_;
};

}  // namespace ktx37
