#pragma once
// Form2, the programming dialog "Pager Program": probes for the board when it becomes active,
// runs the command of the main window (read, write and verify, or verify) and closes itself,
// or stays open for series writing with its Write and Exit buttons. Only Exit and the close
// box close it, and neither while a run is in progress.

#include <QCoreApplication>
#include <QDialog>
#include <memory>
#include <optional>

#include "link/board_link.h"
#include "link/link_kit.h"
#include "link/pager_host.h"
#include "link/program_session.h"
#include "link/run_view.h"
#include "table/messenger.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ktx37 {

class Form2 : public QDialog, private ProgramView {
  Q_DECLARE_TR_FUNCTIONS(Form2)

 public:
  Form2(QWidget* parent, Messenger& messenger, LinkKit kit);
  ~Form2() override;

  // The command to run when the dialog becomes active.
  void set_command(PagerMode mode, PagerHost& host);
  // Production programming for the session of set_command (call after it).
  void set_hooks(PagerCopyKeeper* keeper, RunObserver* observer);
  // The device of the port that the probe found.
  std::string port_device() const;
  // The probe of start-up, with the dialog loaded but not shown.
  bool probe_board();
  std::optional<RunOutcome> outcome() const { return outcome_; }
  bool busy() const;
  // The close box ends in here: refused while a run is in progress.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Esc is no way out: the dialog has no Cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ProgramView& view() { return *this; }
  void build();
  void activate();
  void write_next_pager();

  // ProgramView
  void set_status(const std::string& text) override;
  void set_progress_max(int max) override;
  void set_progress_value(int value) override;
  void set_progress_colour(ProgressColour colour) override;
  void show_capcode_labels(bool first, bool second) override;
  void set_capcode_labels(const std::string& first, const std::string& second) override;
  void show_series_buttons() override;
  void enable_series_buttons(bool enabled) override;

  Messenger& messenger_;
  LinkKit kit_;
  std::unique_ptr<BoardLink> link_;
  std::unique_ptr<ProgramSession> session_;
  PagerMode mode_ = PagerMode::Read;
  bool activated_ = false;
  bool probing_ = false;
  std::optional<RunOutcome> outcome_;
  int progress_value_ = 0;

  QProgressBar* PB1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblAuto1 = nullptr;
  QLabel* lblAuto2 = nullptr;
  QPushButton* cmdWrite = nullptr;
  QPushButton* cmdExit = nullptr;
};

}  // namespace ktx37
