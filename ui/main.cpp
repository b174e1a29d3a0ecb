// ktx37prog: the KTX37 pager programmer.

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "production/qt/user_files.h"
#include "ui/form1.h"
#include "ui/form2/pager_command.h"
#include "ui/job/program_list.h"
#include "ui/language.h"
#include "ui/message_templates.h"
#include "ui/qt_file_chooser.h"
#include "ui/qt_messenger.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The windows in the language that Help > Language keeps, or the system's.
  ktx37::use_language(ktx37::shown_language(ktx37::stored_language()));
  ktx37::add_program_templates();
  // Every size of the product's icon, for the window's frame and the task bar.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.ktx37.ktx37prog.ico")));
  ktx37::QtMessenger messenger;
  ktx37::QtFileChooser chooser;
  ktx37::Form1 form(messenger, chooser);
  messenger.set_parent(&form);
  chooser.set_parent(&form);
  // KTX37_TRACE: every programming dialog and the start-up probe add to the line trace.
  const auto trace = ktx37::window_trace(messenger);
  form.set_board_probe(
      [&] { ktx37::probe_board_at_startup(&form, messenger, ktx37::serial_link_factory(), trace.get()); });
  ktx37::ProgrammingRecord record(ktx37::record_file(), messenger);
  form.set_pager_runner([&](ktx37::PagerMode mode) {
    ktx37::run_pager_command(&form, mode, form, messenger, record, form.keep_copy_before_write(),
                             ktx37::serial_link_factory(), trace.get());
  });
  form.set_list_runner([&] { ktx37::run_job_window(&form, form.working_table(), messenger, record); });
  form.load(QCoreApplication::applicationDirPath());
  // Centred when restored, maximised at start.
  if (const QScreen* screen = form.screen()) {
    QRect frame = form.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    form.move(frame.topLeft());
  }
  form.showMaximized();
  return app.exec();
}
