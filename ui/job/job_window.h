#pragma once
// The job window, Pager > "Program A List...": makes a job from a list or a plan over the main
// window's current table, or opens one, shows its rows in the colours of their states, and
// programs the next pager on each Enter, with a large PASS or FAIL after each. The last job
// opened is remembered and opened again, where it stopped. A job that another program holds is
// shown read-only. Closing is refused while a pager is being programmed. Where a shop is known
// (KTX37_SHOP, else the address the operator typed), an order of the shop is opened instead: its
// rows and totals as the shop has them, refreshed while shown, and each press claims the next row
// there as this bench.

#include <QCoreApplication>
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/job_lock.h"
#include "job/job.h"
#include "job/job_press.h"
#include "job/make_job.h"
#include "job/printed.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "link/board_link.h"
#include "link/link_kit.h"
#include "link/run_view.h"
#include "production/programming_record.h"
#include "production/qt/qt_local_time.h"
#include "production/record_written_capcodes.h"
#include "table/messenger.h"
#include "ui/file_chooser.h"
#include "ui/job/job_window_messages.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace ktx37 {

class JobRowsModel;
class OrderChooser;

// What the job window works with besides the main window's table.
struct JobWindowParts {
  Messenger* messenger = nullptr;
  FileChooser* lists = nullptr;                     // the order list (CSV) to read
  FileChooser* jobs = nullptr;                      // job files to open and save
  LinkFactory make_link;                            // a fresh link for every press: the board is found each time
  const WrittenCapcodes* written = nullptr;         // the record's capcodes; null: not asked
  ProgrammingRecord* record = nullptr;              // where each pager done is recorded
  LockHolder me;                                    // this program, as the lock names it
  std::function<LocalTime()> now = local_time_now;  // the local clock
  OrderChooser* orders = nullptr;                   // the order of the shop to open
  std::string host = host_name();                   // this PC: each of its boards is a bench of the shop
  std::filesystem::path labels_folder;              // where the labels files of shop orders go
};

class JobWindow : public QDialog, private RunView {
  Q_DECLARE_TR_FUNCTIONS(JobWindow)

 public:
  JobWindow(QWidget* parent, JobWindowParts parts, const Table& template_table);
  ~JobWindow() override;

  // Opens the job remembered from the last time, if any.
  void open_last_job();
  // The buttons' commands.
  void new_from_list();
  void new_from_plan();
  void open_job();
  void program_next();
  // job_window_shop.cpp
  void open_from_shop();
  // Keeps `address` as this window's shop; false (told) when it holds a password.
  bool set_shop_address(const QString& address);
  // The shop known to the window: KTX37_SHOP, else the address kept; empty when none.
  static QString shop_address();
  // Opens the order `name` of the shop; false (told) when the shop cannot be reached or has none.
  bool open_shop_order(const std::string& name);
  // Reads the open order from the shop again (the timer's work).
  void refresh_shop();
  bool shop_order_open() const { return shop_ != nullptr && job_.has_value(); }

  // Opens the job file at `path`; false (told) when it cannot be read.
  bool open_job_file(const std::filesystem::path& path);

  const Job* job() const { return job_ ? &*job_ : nullptr; }
  bool read_only() const { return !lock_ && !shop_order_open(); }
  bool busy() const { return busy_; }
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  // job_window_labels.cpp
  void build_labels_row(QBoxLayout* layout);
  // Where the next label goes; null when labels are off (or the printer is gone, told).
  LabelSink* label_sink();
  // Sends out labels held back and lets the sink go.
  void finish_labels();
  std::filesystem::path labels_pdf_path() const;
  // Lists the problems of an order and asks about those that need the operator's word; true
  // when none blocks the job.
  bool confirm_problems(const std::vector<OrderProblem>& problems, bool in_plan);
  // The capcodes written before; nullopt (told after `refused`) when the record cannot be read.
  std::optional<const WrittenCapcodes*> written_capcodes(const char* refused);  // refused: a template of one %1, why
  // Asks where to save the job that `make` makes (starting in `folder`), saves and opens it.
  void save_new_job(const QString& folder, const std::function<Job(JobHead)>& make, const std::string& source);
  // The folder that file dialogs start in: the open job's.
  QString start_folder() const;
  // Shows `job`, saved at `path`, with the lock attempt made for it.
  void take_job(Job job, const std::filesystem::path& path, LockAttempt attempt);
  void close_job();
  QString path_text() const;
  void show_problems(const QStringList& lines);
  void show_job();
  // The row that the next press programs, as this window knows it.
  std::optional<std::size_t> next_row() const;
  // `select`: the next row is selected (and scrolled to).
  void show_next(bool select = true);
  void show_totals();
  void show_result(bool pass, const QString& text);
  // Grows the window when its texts need more height than it has.
  void fit_height();
  // job_window_shop.cpp
  void build_shop_commands();
  void ask_shop_address();
  // Connects to the shop when not connected yet; false (told) when it cannot.
  bool connect_shop();
  void close_shop();
  // Tells a failure of the shop once, until the shop answers again.
  void tell_shop_failure(const std::string& text);
  // The board of a press on a shop order: the first that answers whose bench (this PC with the
  // board's port) no other run holds; that bench is held. False (told) when there is none.
  bool find_shop_board(BoardLink& link, const SerialPort& port);
  void press_shop(PressContext context, const SerialPort& port);
  // The window's other commands, off while a press runs.
  void enable_commands(bool enabled);

  // RunView
  void set_status(const std::string& text) override;
  void set_progress_max(int max) override;
  void set_progress_value(int value) override;
  void set_progress_colour(ProgressColour colour) override;

  JobWindowParts parts_;
  Table template_;
  std::optional<Job> job_;
  std::filesystem::path path_;
  std::unique_ptr<JobLock> lock_;
  std::unique_ptr<LabelSink> labels_;
  std::optional<RecordWrittenCapcodes> written_now_;
  bool busy_ = false;
  std::unique_ptr<Shop> shop_;
  std::unique_ptr<ShopBench> bench_;
  std::string shop_address_;          // the address shop_ was connected to
  std::vector<std::string> benches_;  // per row of the order: who holds or did it
  bool bench_held_ = false;
  bool shop_failure_told_ = false;
  QTimer* shop_timer_ = nullptr;
  int progress_value_ = 0;

  JobRowsModel* model_ = nullptr;
  QPushButton* cmdNewList = nullptr;
  QPushButton* cmdNewPlan = nullptr;
  QPushButton* cmdOpenJob = nullptr;
  QPushButton* cmdOpenShop = nullptr;
  QLabel* lblJob = nullptr;
  QLabel* lblInUse = nullptr;
  QListWidget* lstProblems = nullptr;
  QTableView* grdRows = nullptr;
  QLabel* lblNext = nullptr;
  QPushButton* cmdProgram = nullptr;
  QLabel* lblResult = nullptr;
  QProgressBar* pbRun = nullptr;
  QLabel* lblStatus = nullptr;
  QCheckBox* chkLabels = nullptr;
  QComboBox* cboLabelSize = nullptr;
  QComboBox* cboLabelTarget = nullptr;
  QLabel* lblTotals = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace ktx37
