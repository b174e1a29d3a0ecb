// The job window's press: the board found anew, the next row programmed (or a row left under
// way settled), and the result shown large.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "job/job_press.h"
#include "ui/job/job_rows_model.h"
#include "ui/job/job_window.h"

namespace ktx37 {

namespace {
constexpr const char* kProgram = "ktx37prog";  // the program named in the record
}

void JobWindow::program_next() {
  if (busy_ || read_only() || !job_ || !next_row_to_press(*job_)) return;
  busy_ = true;
  // Nothing that the press relies on (the job, the label sink) changes while it runs.
  enable_commands(false);
  show_next();
  lblResult->clear();
  progress_value_ = 0;
  pbRun->setValue(0);
  LinkKit kit = parts_.make_link();
  BoardLink link(*kit.port, *kit.clock, *kit.pump, *this, *parts_.messenger);
  SerialPort& port = *kit.port;
  JobPress press(*job_, path_,
                 PressContext{link,
                              *parts_.messenger,
                              [&port] { return port.device(); },
                              parts_.now,
                              kProgram,
                              parts_.record,
                              label_sink(),
                              {}});
  PressResult result;
  // A row done before the program stopped may still lack its record line or label.
  if (press.finish_done_rows()) result = press.press();
  busy_ = false;
  enable_commands(true);
  // The last step's status ("Reading Now") is over: the result says how it ended.
  lblStatus->clear();
  switch (result.outcome) {
    case PressResult::Outcome::Pass: show_result(true, QStringLiteral("PASS")); break;
    case PressResult::Outcome::Fail:
    case PressResult::Outcome::Stopped:
      show_result(false, QStringLiteral("FAIL: ") + QString::fromStdString(result.reason));
      break;
    case PressResult::Outcome::NothingLeft: break;
  }
  model_->show_job(job());
  show_next();
  show_totals();
}

void JobWindow::enable_commands(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{cmdNewList, cmdNewPlan, cmdOpenJob, chkLabels, cboLabelSize,
                                                    cboLabelTarget, cmdClose})
    w->setEnabled(enabled);
}

}  // namespace ktx37
