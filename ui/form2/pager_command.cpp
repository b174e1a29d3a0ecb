#include "ui/form2/pager_command.h"

#include "link/qt/qt_link_kit.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"
#include "production/run_recorder.h"
#include "ui/form2/form2.h"

#include <optional>

namespace ktx37 {

namespace {
constexpr const char* kWindowProgram = "ktx37prog";  // the program named in the record
}  // namespace

LinkFactory serial_link_factory() {
  return [] { return make_qt_link_kit(); };
}

void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       const LinkFactory& make_link) {
  Form2 dialog(parent, messenger, make_link());
  dialog.set_command(mode, host);
  dialog.exec();
}

void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       ProgrammingRecord& record, bool keep_copy, const LinkFactory& make_link) {
  // The record's outcome is the last message the operator saw.
  MessageTrail trail(messenger);
  std::optional<PagerCopies> copies;
  if (keep_copy) copies.emplace(backups_folder(), local_time_now, trail);
  PagerCopies* keeper = copies ? &*copies : nullptr;
  Form2 dialog(parent, trail, make_link());
  RunRecorder recorder(
      record, trail, kWindowProgram, [&dialog] { return dialog.port_device(); }, local_time_now, keeper);
  dialog.set_command(mode, host);
  dialog.set_hooks(keeper, &recorder);
  dialog.exec();
}

bool probe_board_at_startup(QWidget* parent, Messenger& messenger, const LinkFactory& make_link) {
  Form2 dialog(parent, messenger, make_link());
  return dialog.probe_board();
}

}  // namespace ktx37
