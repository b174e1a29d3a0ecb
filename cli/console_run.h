#pragma once
// What the board subcommands of ktx37ctl put in the place of the window and the programming
// dialog: a console view, a host that holds the table, and the record and copies of
// production programming.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "link/command_trace.h"
#include "link/pager_host.h"
#include "link/program_session.h"
#include "link/run_view.h"
#include "production/pager_copies.h"
#include "production/programming_record.h"
#include "production/run_recorder.h"
#include "table/messenger.h"

namespace ktx37 {

// The dialog on a terminal: every status and message on a line of its own, the progress as a
// bar redrawn in place when stderr is a terminal. The runs ask nothing; were they to, the
// question is printed and answered OK, or No where it guards against a costly mistake.
class ConsoleView : public ProgramView, public Messenger {
 public:
  ConsoleView();
  ~ConsoleView() override;

  void set_status(const std::string& text) override { line(text); }
  void set_progress_max(int max) override { max_ = max; }
  void set_progress_value(int value) override;
  void set_progress_colour(ProgressColour) override {}
  void tell(const std::string& text, MsgIcon, const std::string& details) override;
  bool ask_ok_cancel(const std::string& text, MsgIcon) override;
  bool ask_yes_no(const std::string& text, MsgIcon) override;
  bool ask_guarded(const std::string& text, Risk) override;
  void show_capcode_labels(bool, bool) override {}
  void set_capcode_labels(const std::string&, const std::string&) override {}
  void show_series_buttons() override {}
  void enable_series_buttons(bool) override {}

  // True once a message came with details (e.g. the ports that the probe tried).
  bool details_told() const { return details_told_; }
  // A line of its own on stderr, after the progress bar if one is drawn.
  void line(const std::string& text);

 private:
  void end_bar();

  bool bar_;
  bool details_told_ = false;
  bool drawn_ = false;
  int max_ = 256;
};

// How a console run increases the capcodes after each series write (the window's
// "Auto Increase After Write").
struct ConsoleIncrease {
  bool first = false;
  bool second = false;
  int step = 8;
};

// The main window's part: the table of a file (or the one read), Write Mode.
class ConsoleHost : public PagerHost {
 public:
  explicit ConsoleHost(const Table& tbl, ConsoleIncrease increase = {}) : table_(tbl), increase_(increase) {}
  Table& working_table() override { return table_; }
  bool write_mode() const override { return true; }
  bool auto_inc1() const override { return increase_.first; }
  bool auto_inc2() const override { return increase_.second; }
  int add_val() const override { return increase_.step; }
  std::string capcode_text(int slot) const override;
  void set_capcode_text(int, const std::string&) override {}
  void take_read_table(const Table& tbl) override { table_ = tbl; }

 private:
  Table table_;
  ConsoleIncrease increase_;
};

// --no-record, and --backup DIR for the commands that write.
struct ProductionOptions {
  QCommandLineOption no_record{"no-record", "Add no line to the programming record."};
  QCommandLineOption backup{"backup", "Before each write, read the pager and keep what it held as a table file in DIR.",
                            "DIR"};
};

// The record and the copies of one board subcommand, hooked into its session.
class ConsoleProduction {
 public:
  // `port` gives the board's device once the probe has found it. Options that the command
  // does not offer count as not given.
  ConsoleProduction(const QCommandLineParser& parser, const ProductionOptions& options, Messenger& view,
                    std::function<std::string()> port);
  ~ConsoleProduction();
  // The messenger to hand to the board link, so that the record sees what the operator saw.
  Messenger& messenger() { return trail_; }
  // Also hands each run's outcome to the command's line trace.
  void attach(ProgramSession& session, CommandTrace& trace);

 private:
  MessageTrail trail_;
  std::unique_ptr<ProgrammingRecord> record_;
  std::unique_ptr<PagerCopies> copies_;
  std::unique_ptr<RunRecorder> recorder_;
};

}  // namespace ktx37
