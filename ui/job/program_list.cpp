/*
 * Gathers what a job window needs into JobWindowParts: the messenger, choosers filtered for order
 * lists and job files, the link factory, the record, this program's lock identity and a labels
 * folder. It then builds the window, reopens the last job and runs the window modally.
 */
#include "ui/job/program_list.h"

#include <QStandardPaths>

#include "files/qt/local_path.h"
#include "production/qt/qt_local_time.h"
#include "ui/job/job_window.h"
#include "ui/qt_file_chooser.h"

namespace ktx37 {

namespace {
// This program as the job lock names it to others.
LockHolder this_program() {
  // USER is read first and USERNAME second. When both are empty, the user name in the lock is
  // empty.
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  return {user.toStdString(), host_name(), iso_8601(local_time_now())};
}
}  // namespace

void run_job_window(QWidget* parent, const Table& template_table, Messenger& messenger, ProgrammingRecord& record,
                    const LinkFactory& make_link) {
  QtFileChooser lists(parent, JobWindow::tr("Order lists (*.csv *.txt);;All files (*)"));
  QtFileChooser jobs(parent, JobWindow::tr("Jobs (*%1)").arg(QString::fromLatin1(kJobExtension)));
  JobWindowParts parts;
  parts.messenger = &messenger;
  parts.lists = &lists;
  parts.jobs = &jobs;
  parts.make_link = make_link;
  parts.record = &record;
  parts.me = this_program();
  // Labels are written to the user's Documents folder.
  parts.labels_folder = local_path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  JobWindow window(parent, std::move(parts), template_table);
  window.open_last_job();
  // parts only points at the choosers, the messenger and the record; they stay valid because exec
  // blocks until the window closes.
  window.exec();
}

}  // namespace ktx37
