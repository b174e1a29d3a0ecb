// The job window's new jobs: from a list or a plan over the main window's current table. Every
// problem is listed with its line; problems that need the operator's word are asked before the
// job is made; nothing is written while one blocks the job.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include "files/qt/local_path.h"
#include "files/same_file.h"
#include "job/job_file.h"
#include "job/make_job.h"
#include "pager/capcode.h"
#include "production/qt/qt_local_time.h"
#include "production/record_written_capcodes.h"
#include "table/qt/translated_text.h"
#include "table/translatable.h"
#include "ui/job/job_window.h"
#include "ui/job/plan_dialog.h"
#include "ui/window_messages.h"

namespace ktx37 {

namespace {

// Gathers the problem lines of one confirmation kind, one per line; an empty result tells
// confirm_problems that there is nothing of that kind to ask.
QString lines_of(const std::vector<OrderProblem>& problems, Confirmation kind, bool in_plan) {
  QStringList lines;
  for (const OrderProblem& p : problems)
    if (p.kind == ProblemKind::NeedsConfirmation && p.confirmation == kind)
      lines << QString::fromStdString(problem_line_text(p, in_plan));
  return lines.join(QLatin1Char('\n'));
}

// The path a new job is saved at: NAME.ktxjob.
QString job_file_name(QString chosen) {
  // A name that already ends in the extension, in any letter case, is kept as typed; any other
  // name gets the extension appended.
  if (!chosen.endsWith(QString::fromLatin1(kJobExtension), Qt::CaseInsensitive))
    chosen += QString::fromLatin1(kJobExtension);
  return chosen;
}
}  // namespace

std::optional<const WrittenCapcodes*> JobWindow::written_capcodes(const char* refused) {
  // Capcodes handed in through the parts come first; with none and no record, an engaged optional
  // holding null comes back, meaning capcodes are not checked.
  if (parts_.written || !parts_.record) return parts_.written;
  // Read as the record stands now: pagers programmed since the window opened count too.
  std::string error;
  // The read capcodes are kept in written_now_, so the pointer handed back stays valid until the
  // next read replaces them.
  written_now_ = read_written_capcodes(parts_.record->file(), error);
  if (written_now_) return &*written_now_;
  parts_.messenger->tell(fill_message(refused, {error}), MsgIcon::Exclamation);
  return std::nullopt;
}

bool JobWindow::confirm_problems(const std::vector<OrderProblem>& problems, bool in_plan) {
  QStringList lines;
  // Every problem is listed, including those that block outright and are never asked about.
  for (const OrderProblem& p : problems) lines << translated_text("Message", problem_line_text(p, in_plan));
  show_problems(lines);
  Confirmed confirmed;
  // Questions are asked only when yes to both kinds would let the job through; if some other
  // problem blocks it anyway, nothing is asked and the refusal follows.
  if (!blocks_job(problems, Confirmed{true, true})) {
    const QString reused = lines_of(problems, Confirmation::Reused, in_plan);
    if (!reused.isEmpty())
      confirmed.reused =
          parts_.messenger->ask_yes_no(QString::fromLatin1(kAskReused).arg(reused).toStdString(), MsgIcon::Exclamation);
    const QString idle = lines_of(problems, Confirmation::IdleCodeword, in_plan);
    // A no to the reused capcodes leaves idle_codeword false without asking, so the operator is
    // not asked a second question about a job already turned down.
    if (!idle.isEmpty() && (reused.isEmpty() || confirmed.reused))
      confirmed.idle_codeword =
          parts_.messenger->ask_yes_no(QString::fromLatin1(kAskIdle).arg(idle).toStdString(), MsgIcon::Exclamation);
  }
  // The same check again, now with the operator's answers in place of the assumed yeses.
  if (!blocks_job(problems, confirmed)) return true;
  parts_.messenger->tell(kMsgRefused, MsgIcon::Exclamation);
  return false;
}

void JobWindow::new_from_list() {
  if (busy_) return;
  const QString chosen = parts_.lists->choose_open(start_folder());
  if (chosen.isEmpty()) return;
  QFile file(chosen);
  if (!file.open(QIODevice::ReadOnly)) {
    parts_.messenger->tell(
        QString::fromLatin1(kMsgCannotOpen).arg(QDir::toNativeSeparators(chosen), file.errorString()).toStdString(),
        MsgIcon::Exclamation);
    return;
  }
  const QByteArray bytes = file.readAll();
  const OrderList list = read_order_list(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  const auto written = written_capcodes(kMsgNoJob);
  // An empty optional means the record could not be read, and that has been told already.
  if (!written || !confirm_problems(check_list(list, template_, *written), false)) return;
  const QString source = QStringLiteral("list ") + QFileInfo(chosen).fileName();
  save_new_job(
      QFileInfo(chosen).absolutePath(), [&](JobHead head) { return job_from_list(list, std::move(head)); },
      source.toStdString());
}

void JobWindow::new_from_plan() {
  if (busy_) return;
  const auto plan = PlanDialog::ask(this, read_capcode(template_, 0));
  if (!plan) return;
  const auto written = written_capcodes(kMsgNoJob);
  if (!written || !confirm_problems(check_plan(*plan, template_, *written), true)) return;
  save_new_job(
      start_folder(), [&](JobHead head) { return job_from_plan(*plan, std::move(head)); }, plan_source(*plan));
}

void JobWindow::save_new_job(const QString& folder, const std::function<Job(JobHead)>& make,
                             const std::string& source) {
  const QString chosen = parts_.jobs->choose_save(folder);
  if (chosen.isEmpty()) return;
  const QString name = job_file_name(chosen);
  const std::filesystem::path path = local_path(name);
  if (QFileInfo::exists(name) &&
      !parts_.messenger->ask_yes_no(
          QString::fromLatin1(kAskReplaceJob).arg(QDir::toNativeSeparators(name)).toStdString(), MsgIcon::Exclamation))
    return;
  // The window's own job is let go first; a job that another program runs is not replaced.
  if (job_ && same_file(path, path_)) close_job();
  LockAttempt attempt = take_job_lock(path, parts_.me);
  // Without the lock nothing is made or written.
  if (!attempt.lock) {
    parts_.messenger->tell(attempt.error, MsgIcon::Exclamation);
    return;
  }
  Job job =
      make(JobHead{QFileInfo(name).completeBaseName().toStdString(), iso_8601(local_time_now()), source, template_});
  const std::string error = save_job_file(path, job);
  if (!error.empty()) {
    parts_.messenger->tell(error, MsgIcon::Exclamation);
    return;
  }
  // take_job receives the lock along with the job and the path.
  take_job(std::move(job), path, std::move(attempt));
}

}  // namespace ktx37
