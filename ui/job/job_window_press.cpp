// The job window's press: the board found anew, the next row programmed (or a row left under
// way settled), and the result shown large.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "job/job_press.h"
#include "table/qt/translated_text.h"
#include "ui/job/job_rows_model.h"
#include "ui/job/job_window.h"
#include "ui/job/job_window_messages.h"

namespace ktx37 {

namespace {
constexpr const char* kProgram = "ktx37prog";  // the program named in the record
}

void JobWindow::program_next() {
  if (busy_ || read_only() || !job_ || !next_row()) return;
  // A pager that holds a capcode written before is asked about: the record as it stands now.
  const auto written = written_capcodes(kMsgNoPager);
  if (!written) return;
  busy_ = true;
  // Nothing that the press relies on (the job, the label sink) changes while it runs.
  enable_commands(false);
  show_next();
  // The row being programmed shows the colour of its state, not the selection's.
  grdRows->clearSelection();
  lblResult->clear();
  progress_value_ = 0;
  pbRun->setValue(0);
  LinkKit kit = parts_.make_link();
  BoardLink link(*kit.port, *kit.clock, *kit.pump, *this, *parts_.messenger);
  SerialPort& port = *kit.port;
  // A shop order's labels wait for the press to name its bench.
  PressContext context{link,     *parts_.messenger, [&port] { return port.device(); }, parts_.now,
                       kProgram, parts_.record,     shop_ ? nullptr : label_sink()};
  context.written = *written;
  // A row shows its new state at once (under way while its pager is written): the link lets
  // the window paint while it waits on the board.
  context.row_saved = [this](std::size_t row) {
    model_->row_changed(row);
    show_totals();
  };
  if (shop_) {
    press_shop(std::move(context), port);
    busy_ = false;
    enable_commands(true);
    lblStatus->clear();
    refresh_shop();
    return;
  }
  JobPress press(*job_, path_, std::move(context));
  PressResult result;
  // A row done before the program stopped may still lack its record line or label.
  if (press.finish_done_rows()) result = press.press();
  busy_ = false;
  enable_commands(true);
  // The last step's status ("Reading Now") is over: the result says how it ended.
  lblStatus->clear();
  switch (result.outcome) {
    case PressResult::Outcome::Pass: show_result(true, tr("PASS")); break;
    case PressResult::Outcome::Fail:
    case PressResult::Outcome::Stopped: {
      QString text = tr("FAIL: %1").arg(translated_text("Message", result.reason));
      if (!result.keep_pager.empty()) text += QLatin1Char('\n') + translated_text("Message", result.keep_pager);
      show_result(false, text);
      break;
    }
    case PressResult::Outcome::NothingLeft: break;
  }
  model_->show_job(job());
  show_next();
  show_totals();
  if (result.voided) parts_.messenger->tell(void_label_text(*job_, *result.voided), MsgIcon::Exclamation);
}

void JobWindow::enable_commands(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{cmdNewList, cmdNewPlan, cmdOpenJob, cmdOpenShop, chkLabels,
                                                    cboLabelSize, cboLabelTarget, cmdClose})
    w->setEnabled(enabled);
}

}  // namespace ktx37
