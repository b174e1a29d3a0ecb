/*
 * Runs the window that programs the pagers of a job row by row. build lays out the widgets and
 * wires the buttons, and show_job refreshes the table model, the job title, the next-row line and
 * the totals from job_, shop_ and benches_. Opening a job takes its lock before reading it, and
 * take_job keeps that lock only when run_refusal allows the job to be run; without a lock the job
 * is shown read-only, with the reason in lblInUse. While busy_ is set, the close paths and the job
 * chooser are refused, and the progress callbacks drive pbRun.
 */
#include "ui/job/job_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

#include "files/qt/local_path.h"
#include "job/job_file.h"
#include "job/split_job.h"
#include "pager/capcode.h"
#include "table/qt/translated_text.h"
#include "ui/form2/run_bar.h"
#include "ui/job/job_rows_model.h"
#include "ui/job/job_window_messages.h"

namespace ktx37 {

namespace {
// The settings key under which take_job stores the path of the last job, read back by
// open_last_job.
constexpr const char* kLastJobKey = "job/last_job";
constexpr const char* kTitle = QT_TRANSLATE_NOOP("JobWindow", "Program A List");
const QColor kPass(0x00, 0x80, 0x00);
const QColor kFail(0xC0, 0x00, 0x00);

// Every read and write of the last-job path goes through this one organisation and application
// pair, so both ends use the same store.
QSettings window_settings() { return QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")); }

QFont large_font(int points) {
  QFont font;
  font.setPointSize(points);
  font.setBold(true);
  return font;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(JobWindow::tr(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// A points value of 0 keeps the default font; any other value gives a bold font of that size.
QLabel* label(QWidget* parent, const char* name, int points = 0) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  if (points) l->setFont(large_font(points));
  return l;
}
}  // namespace

JobWindow::JobWindow(QWidget* parent, JobWindowParts parts, const Table& template_table)
    : QDialog(parent), parts_(std::move(parts)), template_(template_table) {
  // build comes first because show_job writes into the labels and the button that build creates.
  build();
  show_job();
}

JobWindow::~JobWindow() = default;

void JobWindow::build() {
  setObjectName(QStringLiteral("frmJob"));
  setWindowTitle(tr(kTitle));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  cmdNewList = button(this, "cmdNewList", QT_TR_NOOP("New From &List..."));
  cmdNewPlan = button(this, "cmdNewPlan", QT_TR_NOOP("New From &Plan..."));
  cmdOpenJob = button(this, "cmdOpenJob", QT_TR_NOOP("&Open Job..."));
  cmdOpenShop = button(this, "cmdOpenShop", QT_TR_NOOP("Open From &Shop..."));
  for (QPushButton* b : {cmdNewList, cmdNewPlan, cmdOpenJob, cmdOpenShop}) top->addWidget(b);
  top->addStretch();
  layout->addLayout(top);
  connect(cmdNewList, &QPushButton::clicked, this, [this] { new_from_list(); });
  connect(cmdNewPlan, &QPushButton::clicked, this, [this] { new_from_plan(); });
  connect(cmdOpenJob, &QPushButton::clicked, this, [this] { open_job(); });

  lblJob = label(this, "lblJob", 11);
  lblJob->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblJob);
  lblInUse = label(this, "lblInUse");
  lblInUse->setWordWrap(true);
  set_colour(lblInUse, QPalette::WindowText, kFail);
  lblInUse->hide();
  layout->addWidget(lblInUse);
  lstProblems = new QListWidget(this);
  lstProblems->setObjectName(QStringLiteral("lstProblems"));
  lstProblems->setAccessibleName(tr("Problems of the order"));
  lstProblems->setMaximumHeight(120);
  lstProblems->hide();
  layout->addWidget(lstProblems);

  model_ = new JobRowsModel(this);
  grdRows = new QTableView(this);
  grdRows->setObjectName(QStringLiteral("grdRows"));
  grdRows->setAccessibleName(tr("Pagers of the job"));
  grdRows->setModel(model_);
  grdRows->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRows->setSelectionMode(QAbstractItemView::SingleSelection);
  grdRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRows->verticalHeader()->hide();
  // Rows are the text height plus 6 pixels, so every row of the grid has the same fixed height.
  grdRows->verticalHeader()->setDefaultSectionSize(grdRows->fontMetrics().height() + 6);
  grdRows->horizontalHeader()->setStretchLastSection(true);
  grdRows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The State column takes the spare width, since it holds the longest text, "failed: REASON".
  grdRows->horizontalHeader()->setSectionResizeMode(JobRowsModel::State, QHeaderView::Stretch);
  grdRows->setMinimumSize(860, 260);
  layout->addWidget(grdRows, 1);

  lblNext = label(this, "lblNext", 16);
  lblNext->setWordWrap(true);
  layout->addWidget(lblNext);
  auto* press = new QHBoxLayout;
  cmdProgram = button(this, "cmdProgram", QT_TR_NOOP("Program &Next"));
  // As the default button, cmdProgram is pressed by Enter. The other buttons have autoDefault
  // turned off further down, so focus on them does not take Enter away.
  cmdProgram->setDefault(true);
  cmdProgram->setFont(large_font(12));
  press->addWidget(cmdProgram);
  lblResult = label(this, "lblResult", 20);
  lblResult->setWordWrap(true);
  press->addWidget(lblResult, 1);
  layout->addLayout(press);
  connect(cmdProgram, &QPushButton::clicked, this, [this] { program_next(); });

  pbRun = new QProgressBar(this);
  pbRun->setObjectName(QStringLiteral("pbRun"));
  // A placeholder range until the run calls set_progress_max.
  pbRun->setRange(0, 256);
  pbRun->setValue(0);
  pbRun->setTextVisible(false);
  use_run_bar_style(pbRun);
  layout->addWidget(pbRun);
  lblStatus = label(this, "lblStatus");
  layout->addWidget(lblStatus);

  build_labels_row(layout);

  auto* bottom = new QHBoxLayout;
  lblTotals = label(this, "lblTotals", 11);
  bottom->addWidget(lblTotals, 1);
  cmdClose = button(this, "cmdClose", QT_TR_NOOP("&Close"));
  // Turned off so that focusing Close never makes it the button that Enter presses.
  cmdClose->setAutoDefault(false);
  bottom->addWidget(cmdClose);
  layout->addLayout(bottom);
  // Close goes through reject, so it gets the same busy check and label finishing as Esc.
  connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

  // The press first: Enter programs wherever the focus is, unless it is on another button.
  setTabOrder(cmdProgram, grdRows);
  setTabOrder(grdRows, chkLabels);
  setTabOrder(chkLabels, cboLabelSize);
  setTabOrder(cboLabelSize, cboLabelTarget);
  setTabOrder(cboLabelTarget, cmdNewList);
  setTabOrder(cmdNewList, cmdNewPlan);
  setTabOrder(cmdNewPlan, cmdOpenJob);
  setTabOrder(cmdOpenJob, cmdOpenShop);
  setTabOrder(cmdOpenShop, cmdClose);
  for (QPushButton* b : {cmdNewList, cmdNewPlan, cmdOpenJob, cmdOpenShop}) b->setAutoDefault(false);
  build_shop_commands();
}

void JobWindow::show_job() {
  // Bench names are passed only for a shop order, which adds the Bench column; a plain job gets
  // the standard columns.
  model_->show_job(job(), shop_ ? &benches_ : nullptr);
  const bool open = job_.has_value();
  if (open && shop_) {
    lblJob->setText(
        tr("Order %1 — shop %2").arg(QString::fromStdString(job_->name), QString::fromStdString(shop_->shown())));
  } else if (open) {
    lblJob->setText(tr("Job %1 — %2").arg(QString::fromStdString(job_->name), QDir::toNativeSeparators(path_text())));
  } else {
    lblJob->setText(tr("No job open: make one from a list or a plan, or open one."));
  }
  show_next();
  show_totals();
}

std::optional<std::size_t> JobWindow::next_row() const {
  if (!job_) return std::nullopt;
  if (!shop_) return next_row_to_press(*job_);
  // In the shop: this bench's own row under way first, else the first row to do; another
  // bench's row under way is that bench's.
  std::optional<std::size_t> to_do;
  for (std::size_t i = 0; i < job_->rows.size(); ++i) {
    const RowState state = job_->rows[i].state;
    // For example, with rows [under way on bench B, to do, to do] and this bench A, the loop
    // returns row 1. If row 0 were under way on A, it would return 0. Bench names are compared
    // only while this bench is held.
    if (state == RowState::UnderWay && bench_held_ && i < benches_.size() && benches_[i] == bench_->name()) return i;
    if (state == RowState::ToDo && !to_do) to_do = i;
  }
  return to_do;
}

void JobWindow::show_next(bool select) {
  const auto next = next_row();
  // Programming is allowed only when there is a row to program, the job can be written and no run
  // is going.
  cmdProgram->setEnabled(next.has_value() && !read_only() && !busy_);
  if (!job_) {
    lblNext->clear();
    return;
  }
  if (!next && shop_) {
    int elsewhere = 0;
    for (const JobRow& row : job_->rows) elsewhere += row.state == RowState::UnderWay;
    // For example, with no row left here and 2 rows under way elsewhere, the line reads "... 2
    // under way on other benches" rather than claiming the job is done.
    if (elsewhere) {
      lblNext->setText(tr("No row is left to do here: %1 under way on other benches.").arg(elsewhere));
      return;
    }
  }
  if (!next) {
    lblNext->setText(tr("Every pager of this job is done."));
    return;
  }
  const JobRow& row = job_->rows[*next];
  QStringList capcodes;
  const Table image = row_image(*job_, *next);
  // Only the slots that the row fills are listed, but their text is read from the row's image as
  // built by row_image, not from row.capcodes.
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    if (row.capcodes[static_cast<std::size_t>(slot)])
      capcodes << QString::fromStdString(capcode_text(read_capcode(image, slot)));
  // Shown 1-based: index 0 is "row 1", matching the Row column.
  QString text = tr("Next: row %1").arg(*next + 1);
  if (!row.name.empty()) text += QStringLiteral("  %1").arg(QString::fromStdString(row.name));
  text += QStringLiteral("  %1").arg(capcodes.join(QStringLiteral(", ")));
  lblNext->setText(text);
  if (select) grdRows->selectRow(static_cast<int>(*next));
}

void JobWindow::show_totals() {
  if (!job_) {
    lblTotals->clear();
    return;
  }
  const JobTotals t = job_totals(*job_);
  if (shop_) {
    // Another bench's row under way is not to do here.
    int under_way = 0;
    // Failed rows are left out because the failed count already covers them.
    for (const JobRow& row : job_->rows) under_way += row.state == RowState::UnderWay && !row_failed(row);
    lblTotals->setText(tr("Done %1   Failed %2   Under way %3   To do %4")
                           .arg(t.done)
                           .arg(t.failed)
                           .arg(under_way)
                           .arg(t.to_do - under_way));
    return;
  }
  lblTotals->setText(tr("Done %1   Failed %2   To do %3").arg(t.done).arg(t.failed).arg(t.to_do));
}

void JobWindow::show_result(bool pass, const QString& text) {
  lblResult->setText(text);
  set_colour(lblResult, QPalette::WindowText, pass ? kPass : kFail);
  fit_height();
}

void JobWindow::fit_height() {
  // A long reason wraps onto more lines than the window has room for: the window grows, so
  // that the result never lies over the rows.
  layout()->activate();
  // Activating first makes the sizes reflect the new text. With wrapping labels the height for the
  // current width is used, so a reason wrapped onto three lines asks for more height than the
  // minimum.
  const int needed =
      layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : layout()->totalMinimumSize().height();
  // The window only grows here, never shrinks.
  if (needed > height()) resize(width(), needed);
}

void JobWindow::show_problems(const QStringList& lines) {
  lstProblems->clear();
  lstProblems->addItems(lines);
  lstProblems->setVisible(!lines.isEmpty());
}

void JobWindow::open_last_job() {
  const QString last = window_settings().value(QString::fromLatin1(kLastJobKey)).toString();
  // A stored path whose file is gone is skipped without a message.
  if (!last.isEmpty() && QFileInfo::exists(last)) open_job_file(local_path(last));
}

// Empty when no job is open, leaving the starting folder to the chooser.
QString JobWindow::start_folder() const { return job_ ? QFileInfo(path_text()).absolutePath() : QString(); }

void JobWindow::open_job() {
  // No new job is opened in the middle of a run.
  if (busy_) return;
  const QString chosen = parts_.jobs->choose_open(start_folder());
  if (!chosen.isEmpty()) open_job_file(local_path(chosen));
}

void JobWindow::close_job() {
  // The label work and the shop are finished before the lock goes, and show_job last resets the
  // title, the next row and the totals to the no-job state.
  finish_labels();
  close_shop();
  lock_.reset();
  job_.reset();
  path_.clear();
  lblInUse->hide();
  show_job();
}

bool JobWindow::open_job_file(const std::filesystem::path& path) {
  // The job this window holds is read again under the lock it has: a second lock on it would
  // be refused as another program's.
  std::error_code ec;
  // On an error, equivalent returns false through ec, and the path is opened the ordinary way.
  if (lock_ && std::filesystem::equivalent(path, path_, ec)) {
    JobRead read = read_job_file(path_);
    // A failed reread keeps the job already shown, and the lock stays in lock_.
    if (!read.job) {
      parts_.messenger->tell(read.error, MsgIcon::Exclamation);
      return false;
    }
    show_problems({});
    LockAttempt kept;
    // The held lock moves into the attempt so that take_job keeps it as if it had just been taken.
    kept.lock = std::move(lock_);
    take_job(std::move(*read.job), path_, std::move(kept));
    return true;
  }
  // The lock first, so that the job read is the one this window then writes. Without it (held
  // by another program, or a folder where no lock can be made) the job is shown, read-only.
  LockAttempt attempt = take_job_lock(path, parts_.me);
  JobRead read = read_job_file(path);
  // take_job is not called, so the window keeps whatever job it showed before.
  if (!read.job) {
    parts_.messenger->tell(read.error, MsgIcon::Exclamation);
    return false;
  }
  show_problems({});
  take_job(std::move(*read.job), path, std::move(attempt));
  return true;
}

void JobWindow::take_job(Job job, const std::filesystem::path& path, LockAttempt attempt) {
  finish_labels();
  close_shop();
  // A job that was split, or pushed into the shop, is shown read-only: its parts, or the shop's
  // order, are programmed instead.
  const std::string refusal = run_refusal(job);
  // A non-empty refusal drops even a lock that was won, making the job read-only; lblInUse then
  // shows because lock_ is null.
  lock_ = refusal.empty() ? std::move(attempt.lock) : nullptr;
  job_ = std::move(job);
  path_ = std::filesystem::absolute(path);
  // The lock's error text is replaced by the split or pushed message when the job has one, since
  // that reason outranks the lock's.
  std::string in_use = attempt.error;
  if (job_->split)
    in_use = fill_message(kMsgWasSplit, {split_text(*job_->split)});
  else if (job_->pushed)
    in_use = fill_message(kMsgWasPushed, {pushed_text(*job_->pushed)});
  // A result left from the previous job is cleared here.
  lblInUse->setText(translated_text("Message", in_use));
  lblInUse->setVisible(!lock_);
  lblResult->clear();
  // Stored even for a read-only job, so the next open_last_job shows it again.
  window_settings().setValue(QString::fromLatin1(kLastJobKey), path_text());
  show_job();
}

QString JobWindow::path_text() const { return local_path_text(path_); }

void JobWindow::reject() {
  // Esc and the Close button both end here; while busy both are ignored, and the labels are
  // finished before the dialog closes.
  if (busy_) return;
  finish_labels();
  QDialog::reject();
}

void JobWindow::closeEvent(QCloseEvent* event) {
  // The port and the pager must not be left in the middle of a press.
  if (busy_) {
    // Ignoring the event keeps the window open until the run clears busy_.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void JobWindow::set_status(const std::string& text) { lblStatus->setText(translated_text("Message", text)); }

void JobWindow::set_progress_max(int max) {
  pbRun->setMaximum(max);
  // The last value is kept because it can arrive before the maximum. For example, value 300 under
  // the placeholder 256 shows 256; a later maximum of 512 then shows 300.
  pbRun->setValue(std::min(progress_value_, max));
}

void JobWindow::set_progress_value(int value) {
  progress_value_ = value;
  // Clamped to the current maximum; the unclamped value is kept for set_progress_max.
  pbRun->setValue(std::min(value, pbRun->maximum()));
}

void JobWindow::set_progress_colour(ProgressColour colour) { show_run_colour(pbRun, colour); }

}  // namespace ktx37
